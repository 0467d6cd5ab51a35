// A host reached through the JVM: the game's calls go through the JNI bridge
// to the tests' host class, whose forwarder hands each one back to `host`
// through a native, so a C++ host (the desktop host app) answers as the Java
// host; the desktop host's callbacks go back through the Java forwarder and
// the GameMessages natives. One at a time.
#pragma once

#include <memory>

#include "host/HostBridge.h"
#include "jni/JniBridge.h"

class JavaFrontedHost : public HostBridge {
public:
    explicit JavaFrontedHost(std::unique_ptr<HostBridge> host);
    ~JavaFrontedHost() override;

    HostResult Call(const HostMethod& method, const HostArgs& args) override;

private:
    std::unique_ptr<HostBridge> host_;
    std::unique_ptr<JniBridge> bridge_;
};
