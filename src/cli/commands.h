// The commands of cartovex-cli, one file each, as the command table names them. Every one returns
// the process's exit status.
#pragma once

#include <QString>
#include <QStringList>

#include "cli/request.h"

namespace cli {

struct CommandRow;

// drives: the mounted removable drives and whether the reader answers on each.
int listDrives(const Request& request);
// info: what "Info" shows.
int showInfo(const Request& request);
// dump FILE, in one pass or in several that must agree.
int dumpCartridge(const Request& request);
// read-ram FILE and write-ram FILE.
int readSaveRam(const Request& request);
int writeSaveRam(const Request& request);
// flash FILE, and with --verify the cartridge read back and compared.
int flashCartridge(const Request& request);
// db list, db export FILE and db import FILE: the cartridges "Info" learned.
bool takeDatabaseWords(const CommandRow& row, const QStringList& words, Request* request, QString* message);
int runDatabaseCommand(const Request& request);

} // namespace cli
