// The entry the JVM calls when the host app loads libstarfold.so.
#include "jni/JniLoad.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) { return JniLoad::OnLoad(vm); }
