#pragma once
// Reads a fuzzer's bytes as the numbers, choices and texts a target needs:
// fixed-size fields from the front, the rest as text. Reading past the end
// gives zeros, so every input is a valid one.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size)
        : data_(data)
        , size_(size)
    {
    }

    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    bool empty() const { return pos_ >= size_; }

    template <class T> T raw()
    {
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes)
            b = byte();
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    // The remaining bytes as Latin-1 text (every byte a character).
    QString restAsText()
    {
        const size_t from = pos_ < size_ ? pos_ : size_;
        pos_ = size_;
        return QString::fromLatin1(reinterpret_cast<const char*>(data_ + from), qsizetype(size_ - from));
    }

    // Text up to the next byte `end` (not included) or the end of the input.
    QString textUntil(uint8_t end)
    {
        const size_t from = pos_;
        while (pos_ < size_ && data_[pos_] != end)
            ++pos_;
        const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data_ + from), qsizetype(pos_ - from));
        if (pos_ < size_)
            ++pos_;
        return text;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};
