/*
 * Streams a body to disk through one C file handle, whose null value stands both for a failed open
 * and for a file already closed, so receiving and closing both test it first.
 */
#include "net/FileDownloadHandler.h"

#include <cerrno>
#include <cstring>

#include "engine/Log.h"

FileDownloadHandler::FileDownloadHandler(const std::string& path, size_t bufferSize) : m_bufferSize(bufferSize) {
    fs = std::fopen(path.c_str(), "wb");
    if (!fs) engine::Log("FileDownloadHandler: cannot write " + path + ": " + std::strerror(errno));
}

FileDownloadHandler::~FileDownloadHandler() { Finish(); }

bool FileDownloadHandler::ReceiveData(const uint8_t* data, size_t dataLength) {
    if (!fs) return false;
    if (std::fwrite(data, 1, dataLength, fs) != dataLength) {
        m_writeFailed = true;
        return false;
    }
    offset += int64_t(dataLength);
    return true;
}

float FileDownloadHandler::GetProgress() const {
    if (length == 0) return 0;
    return float(double(offset) / double(length));
}

void FileDownloadHandler::CompleteContent() {
    if (!fs) return;
    // Bytes that fwrite accepted may still sit in the buffer, so a full disk can first show up
    // here.
    if (std::fflush(fs) != 0) m_writeFailed = true;
    if (std::fclose(fs) != 0) m_writeFailed = true;
    fs = nullptr;
}
