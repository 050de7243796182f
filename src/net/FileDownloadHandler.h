// FileDownloadHandler: writes a download's bytes straight into a file as they arrive and reports
// its progress, so a large download needs no memory beyond the receive buffer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/web/WebRequest.h"

class FileDownloadHandler : public engine::DownloadHandler {
public:
    // Opens path for writing (created, or truncated); a failure is logged and the download then
    // aborts at its first data. bufferSize is the largest piece delivered at once.
    FileDownloadHandler(const std::string& path, size_t bufferSize);
    ~FileDownloadHandler() override;

    size_t BufferSize() const override { return m_bufferSize; }
    bool ReceiveData(const uint8_t* data, size_t dataLength) override;
    void ReceiveContentLengthHeader(uint64_t contentLength) override { length = contentLength; }
    float GetProgress() const override;
    void CompleteContent() override;
    // Closes the file whatever happened; harmless twice.
    void Finish() { CompleteContent(); }
    // A write (or the final flush) failed: the file is not what arrived.
    bool WriteFailed() const { return m_writeFailed; }

    std::FILE* fs = nullptr;
    int64_t offset = 0;
    uint64_t length = 0;

private:
    size_t m_bufferSize;
    bool m_writeFailed = false;
};
