// The JNI tests' main: every driver run
// reaches its desktop host app through the Java host class, so the desktop
// host's scenario tests run once more over the JNI bridge.
#include <gtest/gtest.h>

#include "../app/DriverFixture.h"
#include "JavaFrontedHost.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    TestHostFront() = [](std::unique_ptr<HostBridge> host) -> std::unique_ptr<HostBridge> {
        return std::make_unique<JavaFrontedHost>(std::move(host));
    };
    return RUN_ALL_TESTS();
}
