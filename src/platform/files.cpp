// Files, folders, streams and banks.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/system.h"
#include "platform/text.h"

namespace plat {

int file_type(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return FILE_NONE;
    if (S_ISDIR(st.st_mode)) return FILE_FOLDER;
    if (S_ISREG(st.st_mode)) return FILE_PLAIN;
    return FILE_NONE;
}

std::vector<std::string> read_dir(const std::string& path) {
    std::vector<std::string> names;
    DIR* d = ::opendir(path.c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
    ::closedir(d);
    return names;
}

// --- bank -----------------------------------------------------------------------------------

bool bank::holds(int64_t pos, int64_t len) const {
    return pos >= 0 && len >= 0 && static_cast<uint64_t>(pos) + static_cast<uint64_t>(len) <= bytes_.size();
}

void bank::check(int64_t pos, int64_t len) const {
    if (!holds(pos, len)) fatal("Bank access out of range");
}

int bank::peek_byte(int64_t pos) const {
    check(pos, 1);
    return bytes_[pos];
}

int bank::peek_short(int64_t pos) const {
    check(pos, 2);
    return bytes_[pos] | (bytes_[pos + 1] << 8);
}

int32_t bank::peek_int(int64_t pos) const {
    check(pos, 4);
    uint32_t v = bytes_[pos] | (bytes_[pos + 1] << 8) | (bytes_[pos + 2] << 16) | (uint32_t(bytes_[pos + 3]) << 24);
    return static_cast<int32_t>(v);
}

uint32_t bank::peek_int_be(int64_t pos) const {
    check(pos, 4);
    return (uint32_t(bytes_[pos]) << 24) | (bytes_[pos + 1] << 16) | (bytes_[pos + 2] << 8) | bytes_[pos + 3];
}

void bank::poke_byte(int64_t pos, int v) {
    check(pos, 1);
    bytes_[pos] = static_cast<uint8_t>(v);
}

void bank::poke_short(int64_t pos, int v) {
    check(pos, 2);
    bytes_[pos] = static_cast<uint8_t>(v);
    bytes_[pos + 1] = static_cast<uint8_t>(v >> 8);
}

void bank::poke_int(int64_t pos, int32_t v) {
    check(pos, 4);
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes_[pos + i] = static_cast<uint8_t>(u >> (8 * i));
}

void bank::poke_int_be(int64_t pos, uint32_t v) {
    check(pos, 4);
    for (int i = 0; i < 4; ++i) bytes_[pos + i] = static_cast<uint8_t>(v >> (8 * (3 - i)));
}

bank_ptr load_bank(const std::string& path) {
    if (file_type(path) != FILE_PLAIN) return nullptr;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    std::vector<uint8_t> bytes;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    bool bad = std::ferror(f);
    std::fclose(f);
    if (bad) return nullptr;
    return std::make_shared<bank>(std::move(bytes));
}

// --- writing files --------------------------------------------------------------------------

bool write_file_atomic(const std::string& path, const void* data, size_t n) {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    size_t left = n;
    bool ok = true;
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            ok = false;
            break;
        }
        p += w;
        left -= static_cast<size_t>(w);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

// --- streams --------------------------------------------------------------------------------

stream_ptr stream::over_bank(bank_ptr b) {
    auto s = stream_ptr(new stream());
    s->b_ = b ? std::move(b) : std::make_shared<bank>();
    return s;
}

stream_ptr read_stream(const std::string& path) {
    bank_ptr b = load_bank(path);
    if (!b) return nullptr;
    auto s = stream_ptr(new stream());
    s->b_ = std::move(b);
    return s;
}

stream_ptr write_stream(const std::string& path) {
    auto s = stream_ptr(new stream());
    s->b_ = std::make_shared<bank>();
    s->write_path_ = path;
    return s;
}

stream::~stream() { close(); }

bool stream::close() {
    if (write_path_.empty()) return true;
    std::string path = std::move(write_path_);
    write_path_.clear();
    return write_file_atomic(path, b_->data(), b_->size());
}

void stream::need(size_t n) {
    if (pos_ + n > b_->size()) fatal("Error reading from stream");
}

int stream::read_byte() {
    need(1);
    return b_->data()[pos_++];
}

int stream::read_short() {
    need(2);
    const uint8_t* p = b_->data() + pos_;
    pos_ += 2;
    return p[0] | (p[1] << 8);
}

int32_t stream::read_int() {
    need(4);
    const uint8_t* p = b_->data() + pos_;
    pos_ += 4;
    return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24));
}

void stream::read_bytes(void* dst, size_t n) {
    need(n);
    if (n) std::memcpy(dst, b_->data() + pos_, n);
    pos_ += n;
}

std::string stream::read_line() {
    std::string line;
    const uint8_t* p = b_->data();
    size_t n = b_->size();
    while (pos_ < n) {
        uint8_t c = p[pos_++];
        if (c == '\n') break;
        if (c != '\r') line.push_back(static_cast<char>(c));
    }
    return line;
}

std::u16string stream::read_utf8_line() { return utf8_to_u16(read_line()); }

void stream::write_bytes(const void* src, size_t n) {
    if (pos_ + n > b_->size()) b_->resize(pos_ + n);
    if (n) std::memcpy(b_->data() + pos_, src, n);
    pos_ += n;
}

void stream::write_byte(int v) {
    uint8_t b = static_cast<uint8_t>(v);
    write_bytes(&b, 1);
}

void stream::write_short(int v) {
    uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    write_bytes(b, 2);
}

void stream::write_int(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    uint8_t b[4] = {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
                    static_cast<uint8_t>(u >> 24)};
    write_bytes(b, 4);
}

void stream::write_line(const std::string& line) {
    write_bytes(line.data(), line.size());
    write_bytes("\r\n", 2);
}

void stream::seek(size_t pos) {
    if (pos > b_->size()) fatal("Error reading from stream");
    pos_ = pos;
}

void copy_stream(stream& src, stream& dst, size_t chunk) {
    std::vector<uint8_t> buf(chunk ? chunk : 4096);
    while (!src.eof()) {
        size_t n = std::min(buf.size(), src.size() - src.pos());
        src.read_bytes(buf.data(), n);
        dst.write_bytes(buf.data(), n);
    }
}

}  // namespace plat
