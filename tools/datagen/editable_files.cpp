// Files the player can edit in the game: written only over what the generator itself wrote.
// The record holds one line per file, "name hash", the hash (64-bit FNV-1a, hexadecimal) of the
// bytes written, sorted by name so that two runs give the same bytes.
#include "editable_files.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace gen {

namespace {

std::string hash_of(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, h);
    return buf;
}

bool read_all(const fs::path& p, std::string& out) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    out = s.str();
    return static_cast<bool>(f) || f.eof();
}

std::map<std::string, std::string> read_record(const fs::path& p) {
    std::map<std::string, std::string> record;
    std::string text;
    if (!read_all(p, text)) return record;
    std::istringstream in(text);
    std::string name, hash;
    while (in >> name >> hash) record[name] = hash;
    return record;
}

// Writes a whole file through a temporary one beside it, so that a run stopped half-way leaves
// either the old file or the new one.
bool write_whole(const fs::path& p, const std::string& bytes) {
    const fs::path tmp = p.string() + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        f.close();
        if (!f) {
            std::fprintf(stderr, "tovu_datagen: cannot write %s\n", tmp.string().c_str());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, p, ec);
    if (ec) {
        std::fprintf(stderr, "tovu_datagen: cannot write %s: %s\n", p.string().c_str(), ec.message().c_str());
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace

bool write_editable(const fs::path& dir, const std::string& name, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    const fs::path target = dir / name;
    const fs::path record_path = dir / kEditableRecord;
    std::map<std::string, std::string> record = read_record(record_path);
    const std::string fresh = hash_of(bytes);

    std::string now;
    const bool present = fs::exists(target, ec) && read_all(target, now);
    if (present && now != bytes) {
        auto it = record.find(name);
        // Without a record the file may hold edits made before records were kept: it stays too.
        if (it == record.end() || it->second != hash_of(now)) {
            std::fprintf(stderr,
                         "tovu_datagen: keeping %s: it was changed in the game since it was generated (delete it to "
                         "get the generated one)\n",
                         target.string().c_str());
            return true;
        }
    }
    if ((!present || now != bytes) && !write_whole(target, bytes)) return false;
    if (record[name] == fresh) return true;
    record[name] = fresh;
    std::string text;
    for (const auto& [n, h] : record) text += n + " " + h + "\n";
    return write_whole(record_path, text);
}

}  // namespace gen
