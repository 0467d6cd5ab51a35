// A callback receiver on its own: the shipped loading panel and tip window
// under an "AndroidCallBack" node, a scripted host that records every call,
// the one dispatcher, and frames of exactly 1/60 s with host callbacks
// delivered between them, as the game does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../ServicesFixture.h"
#include "engine/scene/Scene.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/GetLanguage.h"
#include "host/HostCallbacks.h"
#include "host/T.h"
#include "hostapp/RecordingBridge.h"
#include "hostapp/ScriptedHost.h"

struct ReceiverRig {
    ServicesFixture env;
    HostCallbacks callbacks;
    RecordingBridge bridge{std::make_unique<ScriptedHost>()};
    ScriptedHost& host = static_cast<ScriptedHost&>(bridge.Host());
    AndroidCallBack* receiver = nullptr;
    std::vector<std::string> answers;  // what the test handler got
    long frames = 0;

    ReceiverRig() {
        T::ResetToInitial();
        AndroidCallBack::ResetToInitial();
        GetLanguage::ResetToInitial();
        AdUtility::switchedCallsOn = true;
        AdUtility::SetBridge(&bridge);
        HostCallbacks::SetInstance(&callbacks);
        env.dir.LinkGameAssets("Prefab");
    }
    ~ReceiverRig() {
        if (receiver) env.scene.DestroyImmediate(receiver->GetNode());
        AdUtility::SetBridge(nullptr);
        HostCallbacks::SetInstance(nullptr);
        AndroidCallBack::ResetToInitial();
        GetLanguage::ResetToInitial();
        T::ResetToInitial();
    }
    ReceiverRig(const ReceiverRig&) = delete;
    ReceiverRig& operator=(const ReceiverRig&) = delete;

    // Settings of a plain-mode scene with the activation counter on.
    static AndroidCallBack::Settings PlainSettings() {
        AndroidCallBack::Settings s;
        s.isRelease = true;
        s.rate = 1000.0f;
        s.adCount = 10;
        return s;
    }

    AndroidCallBack& Make(AndroidCallBack::Settings settings = PlainSettings()) {
        engine::Node& node = env.scene.Root().CreateChild("AndroidCallBack");
        node.CreateChild("BubbleParent");
        env.layouts.Instantiate("Prefab/LoadingPanel", node);
        env.layouts.Instantiate("Prefab/TipWindow", node);
        receiver = &node.AddComponent<AndroidCallBack>(std::move(settings));
        Frame();  // Start
        bridge.TakeCalls();
        return *receiver;
    }

    // A handler that writes down what it gets.
    RewardedVideo::Handler Recorder() {
        return [this](const std::string& status) { answers.push_back(status); };
    }

    // A rewarded-video request as a screen makes it.
    void Request(bool getcoin, const std::string& placement = "test") {
        receiver->InitActon(Recorder());
        receiver->Video().Play(getcoin, placement);
    }

    void Frame() {
        engine::Micros before = frames * 1000000 / 60;
        ++frames;
        engine::Micros after = frames * 1000000 / 60;
        env.scene.BeginFrame(after - before);
        callbacks.DeliverPending();
        env.scene.RunFrame();
    }
    void Frames(long n) {
        for (long i = 0; i < n; ++i) Frame();
    }

    // A host callback to the receiver, delivered with the next frame.
    void Send(const std::string& method, std::vector<std::string> args) {
        callbacks.Post(AndroidCallBack::kObjectName, method, std::move(args));
        Frame();
    }

    std::vector<std::string> Methods() {
        std::vector<std::string> names;
        for (const auto& call : bridge.TakeCalls()) names.push_back(call.method);
        return names;
    }
    std::vector<nlohmann::json> Calls() {
        std::vector<nlohmann::json> out;
        for (const auto& call : bridge.TakeCalls()) out.push_back(ToJson(call));
        return out;
    }
};
