#pragma once

#include <pulse/operation.h>

#include <vector>

// The server queries an object has on their way: those still running when it goes are cancelled,
// so that no callback reaches an object that is gone.
class CPendingOperations
{
public:
    CPendingOperations() = default;
    CPendingOperations(const CPendingOperations&) = delete;
    CPendingOperations& operator=(const CPendingOperations&) = delete;
    ~CPendingOperations();

    // Keeps op (which may be null) and lets go of those that have ended.
    void Track(pa_operation* op);

private:
    std::vector<pa_operation*> m_ops;
};
