/*
 * Encodes channels of sound into the bytes of a file without touching the disk. WaveFile and
 * Mp3File only choose a format; Encode limits and interleaves the channels and lets libsndfile
 * write through the callbacks of MemoryFile.
 */
#include "tools/bake/sound/Encode.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace bake::sound {

namespace {

// Lets the encoder write to memory.
struct MemoryFile {
    // The pointer is the one given to sf_open_virtual, which hands it back to every callback.
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }

    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).at; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self)
    {
        return Of(self).at = offset + (whence == SEEK_CUR   ? Tell(self)
                                       : whence == SEEK_END ? Length(self)
                                                            : 0);
    }
    static sf_count_t Write(const void* data, sf_count_t count, void* self)
    {
        MemoryFile& file = Of(self);
        // Grows but never shrinks, so the encoder can go back and overwrite a header: 8 bytes at
        // 40 of 100 leave the size at 100.
        file.bytes.resize(std::max(Length(self), file.at + count));
        std::copy_n(static_cast<const char*>(data), count, file.bytes.begin() + file.at);
        file.at += count;
        return count;
    }

    Bytes bytes;
    sf_count_t at = 0;
};

Bytes Encode(std::vector<Signal> channels, int format)
{
    // Must come before the samples are copied out.
    Limit(channels);
    std::vector<float> interleaved;
    // The first channel sets the length for all, so there must be at least one and none may be
    // shorter.
    for (size_t i = 0; i < channels.front().Size(); ++i)
        for (const Signal& channel : channels)
            interleaved.push_back(channel.samples[i]);

    MemoryFile memory;
    // The empty place is the read callback, which a file opened for writing does without.
    SF_VIRTUAL_IO io{MemoryFile::Length, MemoryFile::Seek, nullptr, MemoryFile::Write, MemoryFile::Tell};
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = int(channels.size());
    info.format = format;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &memory);
    if (!file)
        throw std::runtime_error(sf_strerror(nullptr));
    // Counts single samples, not frames: two channels of 1000 make 2000.
    const sf_count_t written = sf_write_float(file, interleaved.data(), std::ssize(interleaved));
    // Closing comes first in the test so that it happens even after a short write. It also
    // completes the file, so the bytes are taken only afterwards.
    if (sf_close(file) != 0 || written != std::ssize(interleaved))
        throw std::runtime_error("the encoder gave up");
    return memory.bytes;
}

} // namespace

Bytes WaveFile(std::vector<Signal> channels)
{
    return Encode(std::move(channels), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

Bytes Mp3File(std::vector<Signal> channels)
{
    return Encode(std::move(channels), SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
}

} // namespace bake::sound
