// Files, folders, byte streams and banks. Files are opened, read or written whole and closed
// at once; every path is relative to the working directory (the folder of the program).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

enum file_kind { FILE_NONE = 0, FILE_PLAIN = 1, FILE_FOLDER = 2 };

// 0 none, 1 file, 2 folder.
int file_type(const std::string& path);

// The entries of a folder in file-system order, "." and ".." included (callers filter by
// file_type). A folder that cannot be listed gives an empty list.
std::vector<std::string> read_dir(const std::string& path);

// A memory buffer of bytes. Every access is bounds-checked: a position outside the bank stops
// the program with "Bank access out of range" rather than touching other memory.
class bank {
public:
    explicit bank(size_t size = 0) : bytes_(size, 0) {}
    explicit bank(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    size_t size() const { return bytes_.size(); }
    void resize(size_t size) { bytes_.resize(size, 0); }
    // True when [pos, pos + len) lies inside the bank.
    bool holds(int64_t pos, int64_t len) const;

    int peek_byte(int64_t pos) const;         // 0 to 255
    int peek_short(int64_t pos) const;        // unsigned 16-bit, little-endian
    int32_t peek_int(int64_t pos) const;      // signed 32-bit, little-endian
    uint32_t peek_int_be(int64_t pos) const;  // unsigned 32-bit, most significant byte first
    void poke_byte(int64_t pos, int v);
    void poke_short(int64_t pos, int v);
    void poke_int(int64_t pos, int32_t v);
    void poke_int_be(int64_t pos, uint32_t v);

    uint8_t* data() { return bytes_.data(); }
    const uint8_t* data() const { return bytes_.data(); }
    std::vector<uint8_t>& bytes() { return bytes_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    void check(int64_t pos, int64_t len) const;
    std::vector<uint8_t> bytes_;
};

using bank_ptr = std::shared_ptr<bank>;

// Reads the whole file into a bank; null when the file cannot be read.
bank_ptr load_bank(const std::string& path);

// A byte stream over memory. A read stream holds the file's bytes; a write stream collects
// bytes and writes them when closed; a bank stream reads and writes a bank and grows it.
// Reading past the end stops the program with "Error reading from stream".
class stream {
public:
    // Over a bank: reads from position 0, writes grow the bank.
    static std::shared_ptr<stream> over_bank(bank_ptr b);

    ~stream();

    int read_byte();     // 0 to 255
    int read_short();    // unsigned 16-bit little-endian
    int32_t read_int();  // signed 32-bit little-endian
    void read_bytes(void* dst, size_t n);
    // Bytes up to LF (dropped), with CR dropped; the rest of the stream when no LF follows.
    std::string read_line();
    // A UTF-8 line decoded to 16-bit units: up to LF, CR dropped, a NUL ends the text.
    std::u16string read_utf8_line();

    void write_byte(int v);
    void write_short(int v);
    void write_int(int32_t v);
    void write_bytes(const void* src, size_t n);
    // The bytes of the line and CR LF.
    void write_line(const std::string& line);

    bool eof() const { return pos_ >= b_->size(); }
    size_t pos() const { return pos_; }
    size_t size() const { return b_->size(); }
    // Moves the position; a position past the end stops the program like a read past it.
    void seek(size_t pos);

    // A write stream writes its bytes through write_file_atomic, so a failed save never leaves
    // a damaged file. Returns false when the file could not be written (the old one stays).
    // Closing a read or bank stream does nothing and returns true. Closing twice is harmless.
    bool close();

    const bank_ptr& buffer() const { return b_; }

private:
    friend std::shared_ptr<stream> read_stream(const std::string& path);
    friend std::shared_ptr<stream> write_stream(const std::string& path);
    stream() = default;
    void need(size_t n);

    bank_ptr b_;
    size_t pos_ = 0;
    std::string write_path_;  // set for file write streams until closed
};

using stream_ptr = std::shared_ptr<stream>;

// The whole file as a read stream; null when it cannot be read.
stream_ptr read_stream(const std::string& path);
// A stream whose bytes go to path when closed; never null (failure shows at close()).
stream_ptr write_stream(const std::string& path);
// Copies what is left of src to dst in pieces of chunk bytes.
void copy_stream(stream& src, stream& dst, size_t chunk = 4096);

// Writes bytes to path through a temporary file and a rename; false on any failure, in which
// case the old file is untouched. The temporary file is a new one of a unique name beside path
// (never a link that was there), synced before the rename, and the folder is synced after it;
// temporary files of path that a killed save left behind are removed first. Two programs
// saving one file at once both succeed, one after the other. The new file keeps the permissions
// of the one it replaces, and a file that replaces none follows the umask; a file that is
// read-only (no write bit, or not writable by this process) is never replaced, and the save fails.
// A copy names its original in copy_of: it then takes the original's permission bits instead,
// the owner's write bit added so that a later copy can replace it (a copy of a private file is
// private too), and without its original the save fails.
bool write_file_atomic(const std::string& path, const void* data, size_t n, const std::string& copy_of = {});

}  // namespace plat
