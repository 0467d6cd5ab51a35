// The services a running game reaches through its scene: assets, layouts,
// preferences, sound, the seeded random source, the string tables and, in a
// running game, the
// scene loader, the web requests, the text measurer and (when the app gives one) the browser. One set per run.
#pragma once

namespace engine {

class AssetStore;
class HttpClient;
class LayoutLoader;
class PrefStore;
class Random;
class SceneLoader;
class SoundPlayer;
class StringTable;
class TextWidths;
class UrlOpener;

class Services {
public:
    Services(const AssetStore& assets, LayoutLoader& layouts, PrefStore& prefs, SoundPlayer& sound, Random& random,
             StringTable& strings)
        : assets_(assets), layouts_(layouts), prefs_(prefs), sound_(sound), random_(random), strings_(strings) {}

    const AssetStore& Assets() const { return assets_; }
    LayoutLoader& Layouts() const { return layouts_; }
    PrefStore& Prefs() const { return prefs_; }
    SoundPlayer& Sound() const { return sound_; }
    Random& Rng() const { return random_; }
    StringTable& Strings() const { return strings_; }
    // Null where nothing loads scenes (tests of single screens).
    SceneLoader* Scenes() const { return scenes_; }
    void SetScenes(SceneLoader* scenes) { scenes_ = scenes; }
    // Null when the run has no way to show web pages.
    UrlOpener* Urls() const { return urls_; }
    void SetUrlOpener(UrlOpener* urls) { urls_ = urls; }
    // Null when the run makes no web requests (tests of single screens).
    HttpClient* Http() const { return http_; }
    void SetHttp(HttpClient* http) { http_ = http; }
    // Null where nothing measures texts (tests of single screens).
    TextWidths* Widths() const { return widths_; }
    void SetTextWidths(TextWidths* widths) { widths_ = widths; }

private:
    const AssetStore& assets_;
    LayoutLoader& layouts_;
    PrefStore& prefs_;
    SoundPlayer& sound_;
    Random& random_;
    StringTable& strings_;
    SceneLoader* scenes_ = nullptr;
    UrlOpener* urls_ = nullptr;
    HttpClient* http_ = nullptr;
    TextWidths* widths_ = nullptr;
};

}  // namespace engine
