// The host's callbacks into the game: the native methods of the Java class
// com.zorb.tools.shell.GameMessages (java/…/GameMessages.java),
//   static native void send(String object, String method, String text);
//   static native void send(String object, String method, String first, String second);
// Any Java thread may call them. Each callback is copied and queued for the
// game's main thread, which runs it between frames, as every host callback
// runs. Callbacks sent before the game's dispatcher is connected wait for it.
#pragma once

#include <jni.h>

class HostCallbacks;

namespace GameMessages {

inline constexpr const char* kClass = "com/zorb/tools/shell/GameMessages";

// Registers the natives on `messagesClass`; false (logged, exception cleared) when the class does not declare them.
bool RegisterNatives(JNIEnv* env, jclass messagesClass);

// Callbacks go to `dispatcher` from now on (null: they wait); those waiting are handed on at once.
void Connect(HostCallbacks* dispatcher);

}  // namespace GameMessages
