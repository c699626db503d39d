#!/usr/bin/python3
"""Runs Orca (its arguments as orca's) under a process name of its own: Orca refuses to start while a
process named orca runs for the same user, and would stop one that a desktop runs. Its debug file is
written line by line, so that what it spoke can be read while it runs."""
import builtins
import importlib.machinery
import importlib.util
import sys

loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
module_found = importlib.util.spec_from_loader("orca_launcher", loader)
launcher = importlib.util.module_from_spec(module_found)
loader.exec_module(launcher)
set_name = launcher.setProcessName
launcher.setProcessName = lambda name: set_name("orca-under-test")
launcher.otherOrcas = lambda: []
launcher.open = lambda name, mode="r", **kwargs: builtins.open(name, mode, buffering=1, **kwargs)
sys.exit(launcher.main())
