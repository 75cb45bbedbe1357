#pragma once

#include <QString>

namespace VornLogic {
class IDeviceManager;
}

/// What the client tells its plugins about itself. It is set up before a plugin is loaded and only read afterwards.
class QSystem
{
public:
    enum RunMode { NormalMode = 0, RecoveryMode = 4 };

    static QSystem* GetInstance();

    RunMode GetRunMode() const { return m_runMode; }
    void SetRunMode(RunMode mode) { m_runMode = mode; }

    /// The folder that holds the client's data, without a trailing slash.
    QString GetBaseDir() const { return m_baseDir; }
    void SetBaseDir(const QString& folder) { m_baseDir = folder; }

    VornLogic::IDeviceManager* GetDeviceManager() const { return m_deviceManager; }
    void SetDeviceManager(VornLogic::IDeviceManager* manager) { m_deviceManager = manager; }

private:
    RunMode m_runMode = NormalMode;
    QString m_baseDir;
    VornLogic::IDeviceManager* m_deviceManager = nullptr;
};

/// The client's picture folder, with a trailing slash.
QString QGetPictureDirPath();
