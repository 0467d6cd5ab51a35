// The host's callbacks into the game: the native methods of the Java class
// com.zorb.tools.shell.GameMessages (java/…/GameMessages.java),
//   static native void send(String object, String method, String text);
//   static native void send(String object, String method, String first, String second);
// Any Java thread may call them. Each callback is copied and queued for the
// game's main thread, which runs it between frames, as every host callback
// runs. Callbacks sent before the game's dispatcher is connected wait for it,
// up to kMostWaiting; later ones are dropped and logged.
#pragma once

#include <cstddef>

#include <jni.h>

class HostCallbacks;

namespace GameMessages {

inline constexpr const char* kClass = "com/zorb/tools/shell/GameMessages";
// A host sends a handful before the game starts (the login, cash mode, logos); a host that keeps sending into a
// game that never connects must not grow the process without end.
inline constexpr std::size_t kMostWaiting = 512;

// Registers the natives on `messagesClass`; false (logged, exception cleared) when the class does not declare them.
bool RegisterNatives(JNIEnv* env, jclass messagesClass);

// Callbacks go to `dispatcher` from now on (null: they wait); those waiting are handed on at once.
void Connect(HostCallbacks* dispatcher);

}  // namespace GameMessages
