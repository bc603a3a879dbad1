# cmake -DFROM=<file> -DTO=<file> -P CopyIfMissing.cmake
if(NOT EXISTS ${TO})
    file(COPY_FILE ${FROM} ${TO})
endif()
