/*
 * Plays a sound file on the default ALSA playback device, decoding it with libsndfile; both
 * libraries are opened with dlopen on first use, and every needed symbol must resolve before
 * either is used. playSound blocks its thread: it writes the decoded frames, lets the queued audio
 * drain, then sleeps until the sound's full length has passed. A deadline of the sound's length
 * plus one second bounds both the writing and the draining. soundLengthMs reports the length, or
 * -1 for a file that cannot be opened or fails the playable checks. A hook set through the testing
 * namespace takes the path in place of any playback.
 */
#include "sound.h"

#include <QFile>

#include <alsa/asoundlib.h>
#include <sndfile.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <type_traits>
#include <vector>

namespace forms {

namespace {

// A function-local static, built on first use; while it holds a target, playSound hands the path
// to it and plays nothing.
std::function<void(const QString &)> &soundHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

// ALSA reports a missing device on standard error; the programs stay quiet.
void quietAlsa(const char *, int, const char *, int, const char *, ...) {}

using Clock = std::chrono::steady_clock;

// Clamped at zero, so a passed deadline reads 0, never negative; this value both ends the write
// loop and caps each wait.
int msLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return int(std::max<long long>(0, left));
}

// libsndfile and the codecs it links are loaded at the first sound, not
// at start-up, where no window needs them.
struct SoundFileLibrary {
    // These stay null when the library is missing; open is the one callers test.
    decltype(&sf_open) open = nullptr;
    decltype(&sf_close) close = nullptr;
    decltype(&sf_readf_short) readFrames = nullptr;

    // A function-local static, so the library is opened once, on the first call, and never closed.
    static const SoundFileLibrary &get()
    {
        static const SoundFileLibrary library;
        return library;
    }

private:
    SoundFileLibrary()
    {
        void *handle = dlopen("libsndfile.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        open = reinterpret_cast<decltype(open)>(dlsym(handle, "sf_open"));
        close = reinterpret_cast<decltype(close)>(dlsym(handle, "sf_close"));
        readFrames = reinterpret_cast<decltype(readFrames)>(dlsym(handle, "sf_readf_short"));
        // Clearing open when any symbol is missing means callers need only test open; close and
        // readFrames are reached only through an opened file.
        if (!open || !close || !readFrames)
            open = nullptr;
    }
};

struct SoundFile {
    SNDFILE *file = nullptr;
    SF_INFO info{};
    // When libsndfile is absent, file stays null and info stays zeroed, so playable rejects it as
    // well.
    explicit SoundFile(const QString &path)
    {
        if (const auto &lib = SoundFileLibrary::get(); lib.open)
            file = lib.open(QFile::encodeName(path).constData(), SFM_READ, &info);
    }
    ~SoundFile()
    {
        if (file)
            SoundFileLibrary::get().close(file);
    }
    // Reads interleaved 16-bit frames and returns how many it got; callers use it only after
    // checking file.
    sf_count_t readFrames(short *buffer, sf_count_t frames) { return SoundFileLibrary::get().readFrames(file, buffer, frames); }
};

// ALSA too is loaded at the first sound.
struct AlsaLibrary {
    decltype(&snd_lib_error_set_handler) setErrorHandler = nullptr;
    decltype(&snd_pcm_open) open = nullptr;
    decltype(&snd_pcm_close) close = nullptr;
    decltype(&snd_pcm_drop) drop = nullptr;
    decltype(&snd_pcm_set_params) setParams = nullptr;
    decltype(&snd_pcm_writei) write = nullptr;
    decltype(&snd_pcm_wait) wait = nullptr;
    decltype(&snd_pcm_recover) recover = nullptr;
    decltype(&snd_pcm_state) state = nullptr;
    decltype(&snd_pcm_delay) delay = nullptr;

    static const AlsaLibrary &get()
    {
        static const AlsaLibrary library;
        return library;
    }
    bool loaded() const { return open != nullptr; }

private:
    AlsaLibrary()
    {
        void *handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        const auto find = [handle](auto &function, const char *name) {
            // The parameter is an auto reference, so the reference is stripped to get the
            // function-pointer type to cast to.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            return function != nullptr;
        };
        // The && chain stops at the first symbol not found, and open is looked up last, so
        // loaded() is true only when every other symbol resolved.
        const bool all = find(setErrorHandler, "snd_lib_error_set_handler") && find(close, "snd_pcm_close")
            && find(drop, "snd_pcm_drop") && find(setParams, "snd_pcm_set_params") && find(write, "snd_pcm_writei")
            && find(wait, "snd_pcm_wait") && find(recover, "snd_pcm_recover") && find(state, "snd_pcm_state")
            && find(delay, "snd_pcm_delay") && find(open, "snd_pcm_open");
        if (!all)
            open = nullptr;
    }
};

// Opens the default playback device without blocking; pcm stays null when ALSA is missing or the
// open fails. The quiet error handler is installed before the open so that a missing device prints
// nothing.
struct Device {
    snd_pcm_t *pcm = nullptr;
    Device()
    {
        const AlsaLibrary &alsa = AlsaLibrary::get();
        if (!alsa.loaded())
            return;
        alsa.setErrorHandler(quietAlsa);
        if (alsa.open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
            pcm = nullptr;
    }
    ~Device()
    {
        if (pcm) {
            // drop discards whatever is still queued before close, so an early return cuts the
            // sound off.
            AlsaLibrary::get().drop(pcm);
            AlsaLibrary::get().close(pcm);
        }
    }
};

// Writes the frames, waiting for room on the device; false when the device
// fails or the deadline passes.
bool writeAll(snd_pcm_t *pcm, const short *data, sf_count_t frames, int channels, Clock::time_point deadline)
{
    // The device may take fewer frames than offered. With interleaved samples, n frames advance
    // the data by n × channels shorts: for 2 channels, if 300 of 1024 frames are taken, data moves
    // 600 shorts and 724 frames remain.
    while (frames > 0) {
        if (msLeft(deadline) == 0)
            return false;
        const snd_pcm_sframes_t n = AlsaLibrary::get().write(pcm, data, snd_pcm_uframes_t(frames));
        // The non-blocking device is full: wait for room for at most 100 ms, or for the time left
        // if that is less, then retry; the deadline is checked at the top of the loop.
        if (n == -EAGAIN) {
            AlsaLibrary::get().wait(pcm, std::min(100, msLeft(deadline)));
            continue;
        }
        if (n < 0) {
            // Other errors, such as an underrun, go to snd_pcm_recover in silent mode; only a
            // failed recovery stops the write.
            if (AlsaLibrary::get().recover(pcm, int(n), 1) < 0)
                return false;
            continue;
        }
        data += n * channels;
        frames -= n;
    }
    return true;
}

} // namespace

namespace {
// The bounds keep the sample rate, a divisor below, at 1000 or more, and they refuse empty files.
bool playable(const SF_INFO &info)
{
    return info.channels >= 1 && info.channels <= 8 && info.samplerate >= 1000 && info.samplerate <= 384000
        && info.frames > 0;
}
} // namespace

int soundLengthMs(const QString &path)
{
    SoundFile sound(path);
    if (!sound.file || !playable(sound.info))
        return -1;
    // Integer milliseconds, truncated: 66150 frames at 44100 Hz give 1500.
    return int(sound.info.frames * 1000 / sound.info.samplerate);
}

void playSound(const QString &path)
{
    if (soundHook()) {
        soundHook()(path);
        return;
    }
    SoundFile sound(path);
    const SF_INFO &info = sound.info;
    if (!sound.file || !playable(info))
        return;
    Device device;
    if (!device.pcm)
        return;
    // Signed 16-bit interleaved samples match what sf_readf_short yields; the 1 allows ALSA to
    // resample, and 200000 µs is the requested latency.
    if (AlsaLibrary::get().setParams(device.pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(info.channels),
                           unsigned(info.samplerate), 1, 200000)
        < 0)
        return;

    const auto length = std::chrono::milliseconds(info.frames * 1000 / info.samplerate);
    const Clock::time_point began = Clock::now();
    // A 1500 ms sound gets a deadline 2.5 s after it began.
    const Clock::time_point deadline = began + length + std::chrono::seconds(1);
    std::vector<short> buffer(size_t(1024) * size_t(info.channels));
    for (;;) {
        const sf_count_t got = sound.readFrames(buffer.data(), 1024);
        if (got <= 0)
            break;
        // On failure playback ends here, and the Device destructor drops what is queued.
        if (!writeAll(device.pcm, buffer.data(), got, info.channels, deadline))
            return;
    }
    // Let what is queued play out, within the deadline.
    for (;;) {
        snd_pcm_sframes_t queued = 0;
        // Draining ends when the device has stopped running, when the delay cannot be read, or
        // when nothing is left queued.
        if (AlsaLibrary::get().state(device.pcm) != SND_PCM_STATE_RUNNING || AlsaLibrary::get().delay(device.pcm, &queued) < 0
            || queued <= 0)
            break;
        // The wait is the queued audio's duration plus 1 ms, capped by the time left; sleeping at
        // most 50 ms at a time lets the queue be checked again. For example, 4410 frames queued at
        // 44100 Hz gives 101 ms, so the loop sleeps 50 ms.
        const int wait = std::min<int>(msLeft(deadline), int(queued * 1000 / info.samplerate) + 1);
        if (wait <= 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(wait, 50)));
    }
    // A device that does not pace playback (a null or file device) takes the
    // data at once: the sound still lasts its length.
    std::this_thread::sleep_until(began + length);
}

namespace testing {
// Setting an empty function restores real playback, since soundHook() is tested for a target.
void setSoundHook(std::function<void(const QString &)> hook) { soundHook() = std::move(hook); }
} // namespace testing

} // namespace forms
