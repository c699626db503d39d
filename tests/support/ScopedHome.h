#pragma once
#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>

// A home folder of the test's own for a scope: HOME, XDG_CONFIG_HOME (home/.config) and the
// program's settings point into it, with no XDG_MUSIC_DIR of the caller's, and are put back after. Qt fixes the settings' place once
// per process, so that is set directly rather than through the environment alone.
class ScopedHome {
public:
    explicit ScopedHome(const QString& home)
        : m_oldHome(qgetenv("HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME")), m_oldMusic(qgetenv("XDG_MUSIC_DIR"))
    {
        qunsetenv("XDG_MUSIC_DIR");
        const QString config = home + QStringLiteral("/.config");
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    }
    ~ScopedHome()
    {
        qputenv("HOME", m_oldHome);
        if (m_oldConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_oldConfig);
        if (m_oldMusic.isEmpty())
            qunsetenv("XDG_MUSIC_DIR");
        else
            qputenv("XDG_MUSIC_DIR", m_oldMusic);
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

private:
    QByteArray m_oldHome, m_oldConfig, m_oldMusic;
};
