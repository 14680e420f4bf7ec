// The drives the reader could be on, and whether it answers on each: what `drives` lists.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

enum class DriveAnswer {
    Reader,        // the reader's status file answered
    NotReader,     // the status file cannot be read
    NotAnswering,  // the volume gave no answer within kDriveAnswerSeconds
};

// A volume whose server stopped answering (a FUSE volume whose process was stopped) is given up
// after this long, rather than waited for.
constexpr uint32_t kDriveAnswerSeconds = 5;

// The reader's file a drive is asked for, at 0x8000.
extern const char* const kDriveProbeFile;

struct SurveyedDrive {
    char letter = 0;
    std::string rootFolder;
    std::string fileSystem;  // as the mount table names it; empty for a folder standing in for a drive
    DriveAnswer answer = DriveAnswer::NotReader;
};

// Asks every drive in turn and hands each to found as soon as it has answered or been given up.
// Returns how many drives there are.
size_t surveyDrives(const std::function<void(const SurveyedDrive&)>& found);
