/*
 * Ties two layout component names to factories: the receiver is built from its layout fields,
 * while the configuration loader takes none of them.
 */
#include "host/HostComponents.h"

#include "engine/layout/ComponentRegistry.h"
#include "host/AndroidCallBack.h"
#include "host/RemoteConfig.h"

void RegisterHostComponents(engine::ComponentRegistry& registry) {
    registry.Register("AndroidCallBack", [](const nlohmann::json& fields) {
        return std::make_unique<AndroidCallBack>(AndroidCallBack::Settings::FromLayout(fields));
    });
    registry.Register("Connet", [](const nlohmann::json&) { return std::make_unique<Connet>(); });
}
