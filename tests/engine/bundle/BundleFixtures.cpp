/*
 * Makes the archives, pictures and manifests that the bundle tests feed to the engine, all in
 * memory. MakeBundle is the usual way in: it writes a manifest for the sprites, draws a PNG for
 * each and hands both to MakeZip. MakeZip writes each entry's header and data, then the central
 * directory, then the end record, and keeps every entry's header values so that both headers
 * agree. Values a test declares change only what the headers say, not the data that is written.
 */
#include "tests/engine/bundle/BundleFixtures.h"

#include <algorithm>
#include <fstream>
#include <png.h>
#include <stdexcept>
#include <stdlib.h>
#include <zlib.h>

#include "tests/support/ReadWholeFile.h"

namespace engine::test {
namespace {

// Writes the low byte first, as zip requires, and drops anything above 16 bits. Through Put32,
// 0x04034b50 comes out as the bytes 50 4b 03 04.
void Put16(Bytes& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
void Put32(Bytes& out, uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

// Window bits of -15 ask zlib for raw deflate without its own header and trailer, which is the
// form a zip entry holds.
Bytes RawDeflate(const Bytes& data) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives room for the worst case, so a single call with Z_FINISH can complete the
    // stream; the spare room is cut off afterwards.
    Bytes out(deflateBound(&stream, data.size()));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Header values of an entry already written, kept until the central directory repeats them. The
// offset is where the entry's local header starts.
struct Written {
    uint32_t crc, size, compressedSize, method, offset;
};

// The run of fields that local and central headers share, in the same order. The callers add the
// signature before it and whatever differs after it.
void PutCommonFields(Bytes& out, const ZipEntry& entry, const Written& w) {
    Put16(out, 20);        // version needed
    Put16(out, 0);         // flags
    Put16(out, w.method);  // method
    Put16(out, 0);         // time
    Put16(out, 0x21);      // date: 1980-01-01
    Put32(out, w.crc);
    Put32(out, w.compressedSize);
    Put32(out, w.size);
    Put16(out, static_cast<uint32_t>(entry.name.size()));
    Put16(out, 0);  // extra length
}

}  // namespace

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes PatternPng(int width, int height) {
    Bytes pixels(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y);
            // The sum wraps at 256: at (200, 100) it is 300 and is stored as 44.
            p[2] = static_cast<uint8_t>(x + y);
            p[3] = 255;
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // Without a buffer this call only works out the size; the second call does the writing.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    Bytes out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error("PNG encoding failed");
    }
    out.resize(size);
    return out;
}

Bytes DeflatedZeros(uint64_t size) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    const Bytes zeros(64 * 1024, 0);
    Bytes out;
    uint8_t buffer[16 * 1024];
    // Feeds the same 64 KB block again and again, so 256 MB takes 4,096 rounds. A size of 0 still
    // makes one round, which finishes an empty stream.
    for (uint64_t left = size;;) {
        uInt step = static_cast<uInt>(std::min<uint64_t>(left, zeros.size()));
        left -= step;
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = step;
        // Only the last block may finish the stream; finishing earlier would cut the output short.
        int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int status;
        do {
            // A completely filled buffer means deflate may have more to hand out, so it is called
            // again until some room is left.
            stream.next_out = buffer;
            stream.avail_out = sizeof buffer;
            status = deflate(&stream, flush);
            out.insert(out.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
        if (status == Z_STREAM_END) break;
    }
    deflateEnd(&stream);
    return out;
}

Bytes MakeZip(const std::vector<ZipEntry>& entries) {
    Bytes out;
    std::vector<Written> written;
    for (const ZipEntry& entry : entries) {
        Bytes stored = entry.deflate && !entry.alreadyDeflated ? RawDeflate(entry.data) : entry.data;
        Written w;
        // In a zip the CRC and the size describe the uncompressed data, while the compressed size
        // counts the bytes stored after the header.
        w.crc = entry.declaredCrc.value_or(
            static_cast<uint32_t>(crc32(0, entry.data.data(), static_cast<uInt>(entry.data.size()))));
        w.size = entry.declaredSize.value_or(static_cast<uint32_t>(entry.data.size()));
        w.compressedSize = entry.declaredCompressedSize.value_or(static_cast<uint32_t>(stored.size()));
        // Method 8 is deflate and 0 is stored; either deflate flag selects 8.
        w.method = entry.deflate || entry.alreadyDeflated ? 8 : 0;
        // Taken before the signature is appended, because the directory must point at the header's
        // first byte.
        w.offset = static_cast<uint32_t>(out.size());
        Put32(out, 0x04034b50);
        PutCommonFields(out, entry, w);
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        out.insert(out.end(), stored.begin(), stored.end());
        written.push_back(w);
    }
    const uint32_t directoryStart = static_cast<uint32_t>(out.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        Put32(out, 0x02014b50);
        Put16(out, 20);  // made by
        PutCommonFields(out, entries[i], written[i]);
        Put16(out, 0);  // comment length
        Put16(out, 0);  // disk
        Put16(out, 0);  // internal attributes
        Put32(out, 0);  // external attributes
        Put32(out, written[i].offset);
        out.insert(out.end(), entries[i].name.begin(), entries[i].name.end());
    }
    // Measured before the end record is appended, so it covers the directory headers alone.
    const uint32_t directorySize = static_cast<uint32_t>(out.size()) - directoryStart;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    // The count appears twice, for this disk and for the whole archive, which are the same in a
    // single-part zip.
    Put16(out, static_cast<uint32_t>(entries.size()));
    Put16(out, static_cast<uint32_t>(entries.size()));
    Put32(out, directorySize);
    Put32(out, directoryStart);
    Put16(out, 0);
    return out;
}

std::string ManifestFor(const std::vector<SpriteSpec>& sprites) {
    std::string text = R"({"format":"spotwell-bundle","version":1,"assets":[)";
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (i) text += ",";
        // Names go in unescaped, so they must not hold quotes or backslashes.
        text += R"({"name":")" + sprites[i].name + R"(","type":"Sprite","file":")" + sprites[i].name +
                R"(.png"})";
    }
    return text + "]}";
}

Bytes MakeBundle(const std::vector<SpriteSpec>& sprites) {
    // The manifest is deflated but the pictures are stored as they are, so a test that flips a
    // byte inside a picture changes the PNG itself.
    std::vector<ZipEntry> entries{{"manifest.json", ToBytes(ManifestFor(sprites)), true}};
    for (const SpriteSpec& sprite : sprites)
        entries.push_back({sprite.name + ".png", PatternPng(sprite.width, sprite.height)});
    return MakeZip(entries);
}

void WriteBytes(const std::filesystem::path& file, const Bytes& bytes) {
    // Makes the parent folders first, so tests can place files in a cache folder before any cache
    // exists.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // when the function returns.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadBytes(const std::filesystem::path& file) { return testsupport::ReadWholeFile<Bytes>(file); }

}  // namespace engine::test
