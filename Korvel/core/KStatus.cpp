/*
 * Logs a failure under the calling file's bare name and passes the status through unchanged.
 */
#include "Korvel/core/KStatus.h"

#include "Korvel/core/KLog.h"

Status Report(Status status, std::source_location where)
{
    if (Failed(status)) {
        std::string_view module = where.file_name();
        // Without a slash the search gives `npos`, and adding 1 wraps to 0, which keeps the whole
        // name.
        module.remove_prefix(module.find_last_of('/') + 1);
        module = module.substr(0, module.find('.'));
        Log("DXError if {} on line {}\n{}\n{}\n", module, where.line(), "E_FAIL", "The operation failed");
    }
    return status;
}
