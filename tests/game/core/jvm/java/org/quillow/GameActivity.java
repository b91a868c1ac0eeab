package org.quillow;

/** The game activity's native methods, as the app's activity declares them. */
public final class GameActivity {
    public static native void nativeInit();

    public native void onVideoWatched();
    public native void onVideoStatus(int status);
    public native void onItemBought(int productId);
    public native void onOfferwallStatus();
    public native void onShowOwnAd();
}
