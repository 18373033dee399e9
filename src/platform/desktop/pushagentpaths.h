#pragma once

#include <QString>

namespace platform {

// Where the app and its push agent meet, computed alike by both from the
// environment (not from QStandardPaths, whose test mode only the app has):
// the local socket in the user's runtime folder, the registration id in the
// user's data folder, one of each per sender number.
class PushAgentPaths {
public:
    static QString runtimeFolder();
    static QString socketName(const QString& sender);
    static QString idFile(const QString& sender);
    // The agent's program beside the app's.
    static QString agentProgram();
    static constexpr char kProgramName[] = "clientapp-pushagent";
};

}  // namespace platform
