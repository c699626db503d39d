#!/usr/bin/python3
"""A minimal tray for a test session, and the questions a tray asks of its items.

tray.py watcher          owns org.kde.StatusNotifierWatcher until killed; prints each item
                         that registers (its bus name) to stdout
tray.py get ITEM PROP    prints a property of the item at ITEM ("bus-name" or "bus-name/path")
tray.py tooltip ITEM     prints the tooltip's title
tray.py icon ITEM        prints a digest of the item's pixmaps
tray.py activate ITEM    clicks the item
tray.py menu ITEM LABEL  clicks the menu entry of that label
"""
import hashlib
import sys

from gi.repository import Gio, GLib

WATCHER_XML = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>
"""


def watcher():
    items = []
    node = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML)
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)

    def call(conn, sender, path, iface, method, params, invocation):
        if method == "RegisterStatusNotifierItem":
            service = params.unpack()[0]
            # An item may name itself by its path: then it lives at the caller's name.
            item = sender + service if service.startswith("/") else service
            items.append(item)
            print(item, flush=True)
            conn.emit_signal(None, path, iface, "StatusNotifierItemRegistered", GLib.Variant("(s)", (item,)))
        invocation.return_value(None)

    def prop(conn, sender, path, iface, name):
        return {"RegisteredStatusNotifierItems": GLib.Variant("as", items),
                "IsStatusNotifierHostRegistered": GLib.Variant("b", True),
                "ProtocolVersion": GLib.Variant("i", 0)}[name]

    bus.register_object("/StatusNotifierWatcher", node.interfaces[0], call, prop, None)
    Gio.bus_own_name_on_connection(bus, "org.kde.StatusNotifierWatcher", Gio.BusNameOwnerFlags.NONE, None, None)
    GLib.MainLoop().run()


def split(item):
    name, _, path = item.partition("/")
    return name, "/" + path if path else "/StatusNotifierItem"


def call(item, path, iface, method, args, reply="()"):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    name, _ = split(item)
    return bus.call_sync(name, path, iface, method, args, GLib.VariantType(reply), Gio.DBusCallFlags.NONE,
                         3000, None).unpack()


def get(item, prop):
    _, path = split(item)
    return call(item, path, "org.freedesktop.DBus.Properties", "Get",
                GLib.Variant("(ss)", ("org.kde.StatusNotifierItem", prop)), "(v)")[0]


def menu_click(item, label):
    menu = get(item, "Menu")
    layout = call(item, menu, "com.canonical.dbusmenu", "GetLayout", GLib.Variant("(iias)", (0, -1, [])),
                  "(u(ia{sv}av))")[1]
    found = []

    def walk(node):
        ident, props, children = node
        # dbusmenu marks the mnemonic with "_"
        if props.get("label", "").replace("_", "") == label and props.get("enabled", True):
            found.append(ident)
        for child in children:
            walk(child)

    walk(layout)
    if not found:
        sys.exit("no enabled menu entry " + label)
    call(item, menu, "com.canonical.dbusmenu", "Event",
         GLib.Variant("(isvu)", (found[0], "clicked", GLib.Variant("i", 0), 0)))


def main():
    what = sys.argv[1]
    if what == "watcher":
        watcher()
    elif what == "get":
        print(get(sys.argv[2], sys.argv[3]))
    elif what == "tooltip":
        print(get(sys.argv[2], "ToolTip")[2])
    elif what == "icon":
        print(hashlib.sha1(repr(get(sys.argv[2], "IconPixmap")).encode()).hexdigest())
    elif what == "activate":
        _, path = split(sys.argv[2])
        call(sys.argv[2], path, "org.kde.StatusNotifierItem", "Activate", GLib.Variant("(ii)", (0, 0)))
    elif what == "menu":
        menu_click(sys.argv[2], sys.argv[3])


if __name__ == "__main__":
    main()
