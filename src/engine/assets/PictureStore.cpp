#include "engine/assets/PictureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/assets/PictureHeader.h"

namespace engine {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Why a picture of this header is not decoded; empty when it may be.
std::string Refusal(std::string_view bytes, const std::optional<PictureHeader>& header) {
    if (bytes.empty()) return "no bytes";
    if (!header) return "neither PNG nor JPEG";
    if (header->width > PictureStore::kMaxSide || header->height > PictureStore::kMaxSide) {
        return std::to_string(header->width) + " x " + std::to_string(header->height) + " pixels: larger than " +
               std::to_string(PictureStore::kMaxSide) + " pixels a side";
    }
    return {};
}

// Worker thread. Converts straight into the pixels kept, so the decoded
// surface and the pixels are the only copies at once.
std::optional<PictureStore::Pixels> Decode(const std::string& bytes, const char* type, std::string& why) {
    SDL_RWops* data = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!data) {
        why = SDL_GetError();
        return std::nullopt;
    }
    Surface decoded(IMG_LoadTyped_RW(data, 1, type));
    if (!decoded) {
        why = IMG_GetError();
        return std::nullopt;
    }
    PictureStore::Pixels pixels{decoded->w, decoded->h, std::vector<std::uint32_t>(std::size_t(decoded->w) * decoded->h)};
    Surface into(SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), pixels.width, pixels.height, 32,
                                                    pixels.width * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!into || SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE) != 0 ||
        SDL_BlitSurface(decoded.get(), nullptr, into.get(), nullptr) != 0) {
        why = SDL_GetError();
        return std::nullopt;
    }
    return pixels;
}

}  // namespace

struct PictureStore::Worker {
    struct Job {
        std::string name;
        std::string bytes;
        const char* type = nullptr;
        std::string why;  // refused before decoding: no bytes to decode
        Done done;
    };
    struct Decoded {
        std::string name;
        std::optional<Pixels> pixels;
        std::string why;
        Done done;
    };

    std::mutex mutex;
    std::condition_variable wake;
    std::vector<Job> jobs;
    std::vector<Decoded> decoded;
    bool stop = false;
    std::thread thread;

    Worker() {
        // SDL_image sets its decoders up on first use; here, on the main thread, not racing on the worker.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        thread = std::thread([this] { Run(); });
    }
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_one();
        thread.join();
    }

    void Add(Job job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }

    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stop || !jobs.empty(); });
                if (stop) return;
                job = std::move(jobs.front());
                jobs.erase(jobs.begin());
            }
            Decoded done{std::move(job.name), std::nullopt, std::move(job.why), std::move(job.done)};
            if (job.type) done.pixels = Decode(job.bytes, job.type, done.why);
            job.bytes = {};
            std::lock_guard lock(mutex);
            decoded.push_back(std::move(done));
        }
    }
};

PictureStore::PictureStore() = default;
PictureStore::~PictureStore() = default;

void PictureStore::Add(std::string name, std::string bytes, Done done) {
    const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
    std::string why = Refusal(bytes, header);
    if (!worker_) worker_ = std::make_unique<Worker>();
    ++pending_;
    // A refused picture goes through the queue too, so every answer comes from Poll, in order.
    const char* type = why.empty() ? header->type : nullptr;
    if (!type) bytes = {};
    worker_->Add({std::move(name), std::move(bytes), type, std::move(why), std::move(done)});
}

void PictureStore::Poll() {
    if (!worker_) return;
    std::vector<Worker::Decoded> batch;
    {
        std::lock_guard lock(worker_->mutex);
        batch.swap(worker_->decoded);
    }
    for (Worker::Decoded& d : batch) {
        --pending_;
        if (!d.pixels) {
            if (d.done) d.done(nullptr, d.why);
            continue;
        }
        // A new path for each picture: what was drawn by the old path stays as it was.
        Named named{std::string(kScheme) + d.name + "/" + std::to_string(++made_), std::move(*d.pixels)};
        const Picture picture{named.sprite, named.pixels.width, named.pixels.height};
        byName_.insert_or_assign(d.name, std::move(named));
        if (d.done) d.done(&picture, {});
    }
}

const PictureStore::Pixels* PictureStore::Find(std::string_view sprite) const {
    if (!IsPicturePath(sprite)) return nullptr;
    for (const auto& [name, named] : byName_) {
        // The pointer reaches into the map: the next Add under the same name overwrites what it
        // points at.
        if (named.sprite == sprite) return &named.pixels;
    }
    return nullptr;
}

}  // namespace engine
