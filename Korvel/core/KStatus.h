#pragma once

#include <source_location>

// How an operation went. The engine throws no exceptions: what can fail says so in its result.
enum class Status { Ok = 0, Fail = -1 };

constexpr bool Failed(Status status)
{
    return status != Status::Ok;
}

// Logs a failing status with the module and line of the call, and hands the status back, so that
// `return Report(Load());` both tells and passes on. A success is not logged.
Status Report(Status status, std::source_location where = std::source_location::current());
