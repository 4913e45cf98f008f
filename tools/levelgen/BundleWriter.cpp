// Bundle archives through libzip.
#include "tools/levelgen/BundleWriter.h"

#include <zip.h>

namespace levelgen {

namespace {

// 2024-01-01 00:00:00 in MS-DOS form.
constexpr zip_uint16_t kDosDate = ((2024 - 1980) << 9) | (1 << 5) | 1;
// Midnight; the time is fixed along with the date, so no clock value reaches the archive.
constexpr zip_uint16_t kDosTime = 0;

bool AddStored(zip_t* archive, const std::string& name, const void* data, size_t size, std::string& error) {
    // The last argument 0 leaves the buffer with the caller: libzip reads it only when the archive
    // is closed, so data must stay alive until then.
    zip_source_t* source = zip_source_buffer(archive, data, size, 0);
    if (!source) {
        error = std::string("cannot add ") + name + ": " + zip_strerror(archive);
        return false;
    }
    const zip_int64_t index =
        zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // A successful add hands the source to the archive; after a failed one it is still ours to
        // free.
        zip_source_free(source);
        error = std::string("cannot add ") + name + ": " + zip_strerror(archive);
        return false;
    }
    const auto i = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive, i, ZIP_CM_STORE, 0) != 0 ||
        zip_file_set_dostime(archive, i, kDosTime, kDosDate, 0) != 0) {
        error = std::string("cannot set up ") + name + ": " + zip_strerror(archive);
        return false;
    }
    return true;
}

}  // namespace

std::string BundleManifest(const std::vector<BundleAsset>& assets) {
    std::string out = "{\"format\":\"spotwell-bundle\",\"version\":" + std::to_string(kBundleFormatVersion) +
                      ",\"assets\":[";
    // Names go in verbatim, without JSON escaping, so they must hold no quotes or backslashes. An
    // empty list gives "assets":[].
    for (size_t i = 0; i < assets.size(); ++i) {
        if (i) out += ",";
        out +=
            "{\"name\":\"" + assets[i].name + "\",\"type\":\"Sprite\",\"file\":\"" + assets[i].file + "\"}";
    }
    return out + "]}";
}

bool WriteBundle(const std::filesystem::path& path, const std::vector<BundleAsset>& assets,
                 std::string& error) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        // There is no archive to ask for a message yet, so the text is made from the bare code.
        zip_error_t ze;
        zip_error_init_with_code(&ze, code);
        error = "cannot create " + path.string() + ": " + zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return false;
    }
    // Kept in a local because the archive reads these bytes during zip_close.
    const std::string manifest = BundleManifest(assets);
    bool ok = AddStored(archive, "manifest.json", manifest.data(), manifest.size(), error);
    for (const BundleAsset& a : assets) {
        if (!ok) break;
        ok = AddStored(archive, a.file, a.bytes->data(), a.bytes->size(), error);
    }
    if (!ok) {
        zip_discard(archive);
        return false;
    }
    // The real writing happens here. On failure the archive stays open, so its message is read
    // first and then it is discarded.
    if (zip_close(archive) != 0) {
        error = "cannot write " + path.string() + ": " + zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    return true;
}

}  // namespace levelgen
