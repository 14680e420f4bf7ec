<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>CliDatabase</name>
    <message>
        <source>Info can reach %1 of the %2 titles in the title table.</source>
        <translation>Info can reach %1 of the %2 titles in the title table.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n learned cartridge(s) in %1</source>
        <translation>
            <numerusform>%n learned cartridge in %1</numerusform>
            <numerusform>%n learned cartridges in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n learned cartridge(s) written to %1</source>
        <translation>
            <numerusform>%n learned cartridge written to %1</numerusform>
            <numerusform>%n learned cartridges written to %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2: %3; skipped</source>
        <translation>%1:%2: %3; skipped</translation>
    </message>
    <message numerus="yes">
        <source>%n cartridge(s) learned from %1</source>
        <translation>
            <numerusform>%n cartridge learned from %1</numerusform>
            <numerusform>%n cartridges learned from %1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2; not used, kept in the file as it is</source>
        <translation>line %1: %2; not used, kept in the file as it is</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>%1  mapper %2  PRG %3 K  CHR %4 K  %5</source>
        <translation>%1  mapper %2  PRG %3 K  CHR %4 K  %5</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 wants %2</source>
        <translation>%1 wants %2</translation>
    </message>
    <message>
        <source>the reader answers</source>
        <translation>the reader answers</translation>
    </message>
    <message>
        <source>not the reader (%1 cannot be read at 0x8000)</source>
        <translation>not the reader (%1 cannot be read at 0x8000)</translation>
    </message>
    <message>
        <source>not answering (nothing came back from %1 within %2 seconds)</source>
        <translation>not answering (nothing came back from %1 within %2 seconds)</translation>
    </message>
    <message>
        <source>%1:  %2  %3  removable  %4</source>
        <translation>%1:  %2  %3  removable  %4</translation>
    </message>
    <message>
        <source>No removable drive is mounted. The reader shows up as one: a volume on a removable disk, or any volume mounted under /media or /run/media.</source>
        <translation>No removable drive is mounted. The reader shows up as one: a volume on a removable disk, or any volume mounted under /media or /run/media.</translation>
    </message>
    <message>
        <source>Verify: cannot read %1 again.</source>
        <translation>Verify: cannot read %1 again.</translation>
    </message>
    <message>
        <source>Verify: cannot make a temporary folder.</source>
        <translation>Verify: cannot make a temporary folder.</translation>
    </message>
    <message>
        <source>Verify: reading the cartridge back.</source>
        <translation>Verify: reading the cartridge back.</translation>
    </message>
    <message>
        <source>Verify: the cartridge could not be read back.</source>
        <translation>Verify: the cartridge could not be read back.</translation>
    </message>
    <message>
        <source>Verify failed: %1 differs at offset 0x%2 (image 0x%3, cartridge 0x%4).</source>
        <translation>Verify failed: %1 differs at offset 0x%2 (image 0x%3, cartridge 0x%4).</translation>
    </message>
    <message>
        <source>Verify: PRG and CHR match the image.</source>
        <translation>Verify: PRG and CHR match the image.</translation>
    </message>
    <message>
        <source>If this cartridge has save RAM all the same, write-ram --force writes the file into it.</source>
        <translation>If this cartridge has save RAM all the same, write-ram --force writes the file into it.</translation>
    </message>
    <message>
        <source>%1 takes no FILE</source>
        <translation>%1 takes no FILE</translation>
    </message>
    <message>
        <source>%1 needs one FILE</source>
        <translation>%1 needs one FILE</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>The cartridge is not in the database: give its settings with --mapper, --prg, --chr (and --mirroring, --ram).</source>
        <translation>The cartridge is not in the database: give its settings with --mapper, --prg, --chr (and --mirroring, --ram).</translation>
    </message>
    <message>
        <source>Using the database&apos;s settings: mapper %1, PRG %2, CHR %3, mirroring %4, RAM %5.</source>
        <translation>Using the database&apos;s settings: mapper %1, PRG %2, CHR %3, mirroring %4, RAM %5.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>[%1%2] %3%  %4 of %5  %6  ETA %7</source>
        <translation>[%1%2] %3%  %4 of %5  %6  ETA %7</translation>
    </message>
    <message>
        <source>%1%: %2 of %3 bytes, %4, ETA %5</source>
        <translation>%1%: %2 of %3 bytes, %4, ETA %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>iNES mapper number, 0 to %1.</source>
        <translation>iNES mapper number, 0 to %1.</translation>
    </message>
    <message>
        <source>PRG size in KB: %1.</source>
        <translation>PRG size in KB: %1.</translation>
    </message>
    <message>
        <source>CHR size in KB: %1 (0 for CHR RAM).</source>
        <translation>CHR size in KB: %1 (0 for CHR RAM).</translation>
    </message>
    <message>
        <source>Save RAM size in KB: %1.</source>
        <translation>Save RAM size in KB: %1.</translation>
    </message>
    <message>
        <source>Enable old NES adapter support.</source>
        <translation>Enable old NES adapter support.</translation>
    </message>
    <message>
        <source>dump the cartridge afterwards and compare it with FILE.</source>
        <translation>dump the cartridge afterwards and compare it with FILE.</translation>
    </message>
    <message>
        <source>write even when the save RAM reads the way a cartridge without one does.</source>
        <translation>write even when the save RAM reads the way a cartridge without one does.</translation>
    </message>
    <message>
        <source>read the cartridge N times (1 or 2); reads that differ fail the dump.</source>
        <translation>read the cartridge N times (1 or 2); reads that differ fail the dump.</translation>
    </message>
    <message>
        <source>Use DIR as the reader&apos;s drive instead of looking for it.</source>
        <translation>Use DIR as the reader&apos;s drive instead of looking for it.</translation>
    </message>
    <message>
        <source>The mapper script folder (default: &quot;mapper&quot; beside the program).</source>
        <translation>The mapper script folder (default: &quot;mapper&quot; beside the program).</translation>
    </message>
    <message>
        <source>Dumps, flashes and backs up Famicom/NES cartridges through the USB reader.</source>
        <translation>Dumps, flashes and backs up Famicom/NES cartridges through the USB reader.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>Every command takes --drive-root and --scripts, also one that has no use for them,
so that one alias serves them all.</source>
        <translation>Every command takes --drive-root and --scripts, also one that has no use for them,
so that one alias serves them all.</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the job failed, 2 usage error, 3 no reader found.</source>
        <translation>Exit status: 0 success, 1 the job failed, 2 usage error, 3 no reader found.</translation>
    </message>
    <message>
        <source>--mapper wants a number from 0 to %1</source>
        <translation>--mapper wants a number from 0 to %1</translation>
    </message>
    <message>
        <source>--mirroring wants %1</source>
        <translation>--mirroring wants %1</translation>
    </message>
    <message>
        <source>--prg wants %1 (KB)</source>
        <translation>--prg wants %1 (KB)</translation>
    </message>
    <message>
        <source>--chr wants %1 (KB)</source>
        <translation>--chr wants %1 (KB)</translation>
    </message>
    <message>
        <source>--ram wants %1 (KB)</source>
        <translation>--ram wants %1 (KB)</translation>
    </message>
    <message>
        <source>The image or save file.</source>
        <translation>The image or save file.</translation>
    </message>
    <message>
        <source>no command given (%1; see --help)</source>
        <translation>no command given (%1; see --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (%2; see --help)</source>
        <translation>unknown command &quot;%1&quot; (%2; see --help)</translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation>--%1 belongs to %2</translation>
    </message>
    <message>
        <source>--passes wants 1 or 2</source>
        <translation>--passes wants 1 or 2</translation>
    </message>
    <message>
        <source>identify from what the cartridge shows at power-on alone, trying no board (nothing is written).</source>
        <translation>identify from what the cartridge shows at power-on alone, trying no board (nothing is written).</translation>
    </message>
    <message>
        <source>let identification try boards whose scripts write below $8000 (MMC5, $6000 latches), where a battery save lives.</source>
        <translation>let identification try boards whose scripts write below $8000 (MMC5, $6000 latches), where a battery save lives.</translation>
    </message>
    <message>
        <source>The dump&apos;s header: ines (the default) or nes2, which gives a known good dump the catalogue&apos;s own NES 2.0 header.</source>
        <translation>The dump&apos;s header: ines (the default) or nes2, which gives a known good dump the catalogue&apos;s own NES 2.0 header.</translation>
    </message>
    <message>
        <source>--header wants ines or nes2</source>
        <translation>--header wants ines or nes2</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>the mounted removable drives and whether the reader answers on one</source>
        <translation>the mounted removable drives and whether the reader answers on one</translation>
    </message>
    <message>
        <source>identify the cartridge</source>
        <translation>identify the cartridge</translation>
    </message>
    <message>
        <source>dump the cartridge into an iNES image (sizes from the database
unless --prg/--chr are given)</source>
        <translation>dump the cartridge into an iNES image (sizes from the database
unless --prg/--chr are given)</translation>
    </message>
    <message>
        <source>save the cartridge&apos;s save RAM into FILE</source>
        <translation>save the cartridge&apos;s save RAM into FILE</translation>
    </message>
    <message>
        <source>write FILE into the cartridge&apos;s save RAM, unless that reads the way a
cartridge without save RAM does (--force writes all the same)</source>
        <translation>write FILE into the cartridge&apos;s save RAM, unless that reads the way a
cartridge without save RAM does (--force writes all the same)</translation>
    </message>
    <message>
        <source>write an iNES image onto a flash cartridge (--verify reads it back)</source>
        <translation>write an iNES image onto a flash cartridge (--verify reads it back)</translation>
    </message>
    <message>
        <source>the cartridges &quot;Info&quot; learned from verified dumps</source>
        <translation>the cartridges &quot;Info&quot; learned from verified dumps</translation>
    </message>
    <message>
        <source>write the learned cartridges into FILE (- for standard output)</source>
        <translation>write the learned cartridges into FILE (- for standard output)</translation>
    </message>
    <message>
        <source>learn the cartridges in FILE, as db export writes it (- for standard
input)</source>
        <translation>learn the cartridges in FILE, as db export writes it (- for standard
input)</translation>
    </message>
</context>
<context>
    <name>DumpCheck</name>
    <message>
        <source>Info will know this cartridge from now on.</source>
        <translation>Info will know this cartridge from now on.</translation>
    </message>
    <message>
        <source>Info could not learn this cartridge: %1</source>
        <translation>Info could not learn this cartridge: %1</translation>
    </message>
    <message>
        <source>The PRG matches a known good dump of %1, but the CHR matches none: the contacts may be dirty or the CHR size wrong.</source>
        <translation>The PRG matches a known good dump of %1, but the CHR matches none: the contacts may be dirty or the CHR size wrong.</translation>
    </message>
    <message>
        <source>No known good dump has these CRCs: the contacts may be dirty or the settings wrong.</source>
        <translation>No known good dump has these CRCs: the contacts may be dirty or the settings wrong.</translation>
    </message>
    <message>
        <source>the cartridge could not be read as Info reads it</source>
        <translation>the cartridge could not be read as Info reads it</translation>
    </message>
    <message>
        <source>Clean the contacts and dump again; cartovex-cli dump --passes 2 keeps a dump only when two reads agree.</source>
        <translation>Clean the contacts and dump again; cartovex-cli dump --passes 2 keeps a dump only when two reads agree.</translation>
    </message>
    <message>
        <source>This dump matches the known good dump of %1.</source>
        <translation>This dump matches the known good dump of %1.</translation>
    </message>
    <message>
        <source>The database has no cartridge of mapper %1 with these sizes, so this dump cannot be checked against a known good one.</source>
        <translation>The database has no cartridge of mapper %1 with these sizes, so this dump cannot be checked against a known good one.</translation>
    </message>
</context>
<context>
    <name>EraseWait</name>
    <message>
        <source>Erasing... %1 s</source>
        <translation>Erasing... %1 s</translation>
    </message>
</context>
<context>
    <name>FamicomThread</name>
    <message>
        <source>Can not open FC Vedori.</source>
        <translation>Can not open FC Vedori.</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>Initialize device error.</translation>
    </message>
    <message>
        <source>Load file failed.</source>
        <translation>Load file failed.</translation>
    </message>
    <message>
        <source>Not enough memory for the job.</source>
        <translation>Not enough memory for the job.</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>ROM file length error.</translation>
    </message>
    <message>
        <source>Unknow operate.</source>
        <translation>Unknow operate.</translation>
    </message>
    <message>
        <source>The script read %1 bytes of save RAM, %2 expected; no file written.</source>
        <translation>The script read %1 bytes of save RAM, %2 expected; no file written.</translation>
    </message>
    <message>
        <source>The script read %1 bytes of PRG, %2 expected; no file written.</source>
        <translation>The script read %1 bytes of PRG, %2 expected; no file written.</translation>
    </message>
    <message>
        <source>The script read %1 bytes of CHR, %2 expected; no file written.</source>
        <translation>The script read %1 bytes of CHR, %2 expected; no file written.</translation>
    </message>
    <message>
        <source>Save file error.</source>
        <translation>Save file error.</translation>
    </message>
    <message>
        <source>PRG CRC: 0x</source>
        <translation>PRG CRC: 0x</translation>
    </message>
    <message>
        <source>CHR CRC: 0x</source>
        <translation>CHR CRC: 0x</translation>
    </message>
    <message>
        <source>Dump CHR finish.</source>
        <translation>Dump CHR finish.</translation>
    </message>
    <message>
        <source>Dump PRG finish.</source>
        <translation>Dump PRG finish.</translation>
    </message>
    <message>
        <source>Erase CHR finish.</source>
        <translation>Erase CHR finish.</translation>
    </message>
    <message>
        <source>Erase PRG finish.</source>
        <translation>Erase PRG finish.</translation>
    </message>
    <message>
        <source>Flash CHR finish.</source>
        <translation>Flash CHR finish.</translation>
    </message>
    <message>
        <source>Flash PRG finish.</source>
        <translation>Flash PRG finish.</translation>
    </message>
    <message>
        <source>SRAM read finish.</source>
        <translation>SRAM read finish.</translation>
    </message>
    <message>
        <source>SRAM write finish.</source>
        <translation>SRAM write finish.</translation>
    </message>
    <message>
        <source>Start dump CHR...</source>
        <translation>Start dump CHR...</translation>
    </message>
    <message>
        <source>Start dump PRG...</source>
        <translation>Start dump PRG...</translation>
    </message>
    <message>
        <source>Start erase CHR...</source>
        <translation>Start erase CHR...</translation>
    </message>
    <message>
        <source>Start erase PRG...</source>
        <translation>Start erase PRG...</translation>
    </message>
    <message>
        <source>Start flash CHR...</source>
        <translation>Start flash CHR...</translation>
    </message>
    <message>
        <source>Start flash PRG...</source>
        <translation>Start flash PRG...</translation>
    </message>
    <message>
        <source>Start read SRAM...</source>
        <translation>Start read SRAM...</translation>
    </message>
    <message>
        <source>Start write SRAM...</source>
        <translation>Start write SRAM...</translation>
    </message>
    <message>
        <source>dump core script error
</source>
        <translation>dump core script error
</translation>
    </message>
    <message>
        <source>The reader is busy with another program; try again when its job has ended.</source>
        <translation>The reader is busy with another program; try again when its job has ended.</translation>
    </message>
    <message>
        <source>The job was cancelled; no file was written.</source>
        <translation>The job was cancelled; no file was written.</translation>
    </message>
    <message>
        <source>The job was cancelled; the cartridge holds only part of the data.</source>
        <translation>The job was cancelled; the cartridge holds only part of the data.</translation>
    </message>
    <message>
        <source>The reader was disconnected or replaced during the job; no file was written.</source>
        <translation>The reader was disconnected or replaced during the job; no file was written.</translation>
    </message>
    <message>
        <source>The reader was disconnected or replaced during the job; the cartridge may hold only part of the data.</source>
        <translation>The reader was disconnected or replaced during the job; the cartridge may hold only part of the data.</translation>
    </message>
    <message>
        <source>The script wrote %1 bytes of save RAM, %2 expected.</source>
        <translation>The script wrote %1 bytes of save RAM, %2 expected.</translation>
    </message>
    <message>
        <source>The script flashed %1 bytes of PRG, %2 expected.</source>
        <translation>The script flashed %1 bytes of PRG, %2 expected.</translation>
    </message>
    <message>
        <source>The script flashed %1 bytes of CHR, %2 expected.</source>
        <translation>The script flashed %1 bytes of CHR, %2 expected.</translation>
    </message>
    <message>
        <source>The reader did not answer during the erase wait.</source>
        <translation>The reader did not answer during the erase wait.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 does not exist.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>%1 is larger than any image or save a cartridge holds.</source>
        <translation>%1 is larger than any image or save a cartridge holds.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 cannot be read.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 is read-only.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation>The folder %1 is not writable.</translation>
    </message>
    <message>
        <source>This board cannot be flashed: its mapper script has no erase or flash entry point.</source>
        <translation>This board cannot be flashed: its mapper script has no erase or flash entry point.</translation>
    </message>
    <message>
        <source>The script nests brackets deeper than %1 levels.</source>
        <translation>The script nests brackets deeper than %1 levels.</translation>
    </message>
    <message>
        <source>The script engine stopped on a fault in the script.</source>
        <translation>The script engine stopped on a fault in the script.</translation>
    </message>
    <message>
        <source>The script ran for %1 seconds without using the reader and was stopped.</source>
        <translation>The script ran for %1 seconds without using the reader and was stopped.</translation>
    </message>
    <message>
        <source>The job was cancelled; the script was stopped.</source>
        <translation>The job was cancelled; the script was stopped.</translation>
    </message>
    <message>
        <source>The script asked for more than %1 MB of memory and was stopped.</source>
        <translation>The script asked for more than %1 MB of memory and was stopped.</translation>
    </message>
    <message>
        <source>The script calls deeper than %1 levels and was stopped.</source>
        <translation>The script calls deeper than %1 levels and was stopped.</translation>
    </message>
    <message>
        <source>The reader could not be locked against other programs, so it was left untouched; check that its folder can be read.</source>
        <translation>The reader could not be locked against other programs, so it was left untouched; check that its folder can be read.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2); the earlier file is kept.</source>
        <translation>%1 cannot be written (%2); the earlier file is kept.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 cannot be written: %2.</translation>
    </message>
    <message>
        <source>%1 was written, but its folder could not be synced: %2.</source>
        <translation>%1 was written, but its folder could not be synced: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be entered: %2.</source>
        <translation>The folder %1 cannot be entered: %2.</translation>
    </message>
    <message>
        <source>%1 leads through too many symbolic links, or a loop of them.</source>
        <translation>%1 leads through too many symbolic links, or a loop of them.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user in a folder anyone may write to; it is not followed.</source>
        <translation>%1 is a symbolic link of another user in a folder anyone may write to; it is not followed.</translation>
    </message>
    <message>
        <source>This system cannot confine the mapper script to its folder and the reader (%1); it runs with all of the program&apos;s rights.</source>
        <translation>This system cannot confine the mapper script to its folder and the reader (%1); it runs with all of the program&apos;s rights.</translation>
    </message>
    <message>
        <source>The mapper script could not be confined to its folder and the reader (%1); it was not run.</source>
        <translation>The mapper script could not be confined to its folder and the reader (%1); it was not run.</translation>
    </message>
    <message>
        <source>The script wrote more than %1 MB to the log and was stopped.</source>
        <translation>The script wrote more than %1 MB to the log and was stopped.</translation>
    </message>
    <message>
        <source>The file holds %1 bytes where the job needs %2; check the sizes in the settings.</source>
        <translation>The file holds %1 bytes where the job needs %2; check the sizes in the settings.</translation>
    </message>
    <message>
        <source>The script read %1 bytes of save RAM, %2 expected; nothing was written.</source>
        <translation>The script read %1 bytes of save RAM, %2 expected; nothing was written.</translation>
    </message>
    <message>
        <source>The save RAM reads the way a cartridge without one does (one value throughout, or open bus); nothing was written.</source>
        <translation>The save RAM reads the way a cartridge without one does (one value throughout, or open bus); nothing was written.</translation>
    </message>
    <message>
        <source>The job was cancelled; nothing was written to the cartridge.</source>
        <translation>The job was cancelled; nothing was written to the cartridge.</translation>
    </message>
    <message>
        <source>The reader was disconnected or replaced during the job; nothing was written to the cartridge.</source>
        <translation>The reader was disconnected or replaced during the job; nothing was written to the cartridge.</translation>
    </message>
    <message>
        <source>The reader stopped answering; unplug it and plug it in again, then press Info.</source>
        <translation>The reader stopped answering; unplug it and plug it in again, then press Info.</translation>
    </message>
    <message>
        <source>The script host %1 is missing beside the program; install the program again.</source>
        <translation>The script host %1 is missing beside the program; install the program again.</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateTab</name>
    <message>
        <source>Update Firmware</source>
        <translation>Update Firmware</translation>
    </message>
    <message>
        <source>Press &quot;Update Firmware&quot; to update firmware.</source>
        <translation>Press &quot;Update Firmware&quot; to update firmware.</translation>
    </message>
    <message>
        <source>Starting update firmware , pelase wait...</source>
        <translation>Starting update firmware , pelase wait...</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;Operation failure.</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;Success!</translation>
    </message>
</context>
<context>
    <name>LearnedDatabase</name>
    <message>
        <source>the line is not valid UTF-8</source>
        <translation>the line is not valid UTF-8</translation>
    </message>
    <message>
        <source>expected 9 or 10 tab-separated fields, found %1</source>
        <translation>expected 9 or 10 tab-separated fields, found %1</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>the title is empty</translation>
    </message>
    <message>
        <source>the title holds a control character</source>
        <translation>the title holds a control character</translation>
    </message>
    <message>
        <source>%1 is not a decimal number: &quot;%2&quot;</source>
        <translation>%1 is not a decimal number: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is not 8 hex digits: &quot;%2&quot;</source>
        <translation>%1 is not 8 hex digits: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is out of range: %2</source>
        <translation>%1 is out of range: %2</translation>
    </message>
    <message>
        <source>no known good dump has PRG CRC %1 and CHR CRC %2 with these sizes</source>
        <translation>no known good dump has PRG CRC %1 and CHR CRC %2 with these sizes</translation>
    </message>
    <message>
        <source>no application-data folder is known</source>
        <translation>no application-data folder is known</translation>
    </message>
    <message>
        <source>key %1 is already known as &quot;%2&quot;</source>
        <translation>key %1 is already known as &quot;%2&quot;</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>the learned cartridges would pass %1 MB</source>
        <translation>the learned cartridges would pass %1 MB</translation>
    </message>
    <message>
        <source>The learned cartridges in %1 are not used: %2</source>
        <translation>The learned cartridges in %1 are not used: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of %1 could not be read and are not used; they stay in the file as they are (cartovex-cli db list names them).</source>
        <translation>
            <numerusform>%n line of %1 could not be read and is not used; it stays in the file as it is (cartovex-cli db list names it).</numerusform>
            <numerusform>%n lines of %1 could not be read and are not used; they stay in the file as they are (cartovex-cli db list names them).</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>cannot open the lock file %1: %2</source>
        <translation>cannot open the lock file %1: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is not a regular file</source>
        <translation>the lock file %1 is not a regular file</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>cannot lock %1: %2</translation>
    </message>
    <message>
        <source>another program is changing the learned cartridges and did not finish in time; try again when it is done</source>
        <translation>another program is changing the learned cartridges and did not finish in time; try again when it is done</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>the line is longer than %1 bytes</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>it is larger than %1 MB</translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>Dump</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation>Read RAM</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>FLASH</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation>Write RAM</translation>
    </message>
    <message>
        <source>Show cartridge information!</source>
        <translation>Show cartridge information!</translation>
    </message>
    <message>
        <source>Dump ROM from cartridge!</source>
        <translation>Dump ROM from cartridge!</translation>
    </message>
    <message>
        <source>Read SRAM from cartridge!</source>
        <translation>Read SRAM from cartridge!</translation>
    </message>
    <message>
        <source>Flash ROM to a writeable cartridge!</source>
        <translation>Flash ROM to a writeable cartridge!</translation>
    </message>
    <message>
        <source>Write SRAM to cartridge!</source>
        <translation>Write SRAM to cartridge!</translation>
    </message>
    <message>
        <source>Velkor Driver Series for FC/NES 3.0 started.</source>
        <translation>Velkor Driver Series for FC/NES 3.0 started.</translation>
    </message>
    <message>
        <source>Can not open FC Vedori.</source>
        <translation>Can not open FC Vedori.</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>Initialize device error.</translation>
    </message>
    <message>
        <source>Read cartridge error.</source>
        <translation>Read cartridge error.</translation>
    </message>
    <message>
        <source>The cassette is unstable, try to re-plug.</source>
        <translation>The cassette is unstable, try to re-plug.</translation>
    </message>
    <message>
        <source>Find black Cartridge.</source>
        <translation>Find black Cartridge.</translation>
    </message>
    <message>
        <source>Also maybe it&apos;s broken or not insert a cartrigde.</source>
        <translation>Also maybe it&apos;s broken or not insert a cartrigde.</translation>
    </message>
    <message>
        <source>Cartridge information is not in built-in database.</source>
        <translation>Cartridge information is not in built-in database.</translation>
    </message>
    <message>
        <source>Try manual-setting and dump.</source>
        <translation>Try manual-setting and dump.</translation>
    </message>
    <message>
        <source>Debug information: </source>
        <translation>Debug information: </translation>
    </message>
    <message>
        <source><byte value="xd"/>
--Cartridge information--</source>
        <translation><byte value="xd"/>
--Cartridge information--</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Title: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>Publisher: </source>
        <translation>Publisher: </translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>Year: </translation>
    </message>
    <message>
        <source>PRG Size: </source>
        <translation>PRG Size: </translation>
    </message>
    <message>
        <source>CHR Size: </source>
        <translation>CHR Size: </translation>
    </message>
    <message>
        <source>Read ROM to...</source>
        <translation>Read ROM to...</translation>
    </message>
    <message>
        <source>FC/NES Rom (*.nes)</source>
        <translation>FC/NES Rom (*.nes)</translation>
    </message>
    <message>
        <source>Reading data from ROM to file:</source>
        <translation>Reading data from ROM to file:</translation>
    </message>
    <message>
        <source>Read SRAM to...</source>
        <translation>Read SRAM to...</translation>
    </message>
    <message>
        <source>FC/NES Save (*.sav)</source>
        <translation>FC/NES Save (*.sav)</translation>
    </message>
    <message>
        <source>Reading save to file:</source>
        <translation>Reading save to file:</translation>
    </message>
    <message>
        <source>Get ROM File.</source>
        <translation>Get ROM File.</translation>
    </message>
    <message>
        <source>FC/NES ROM Files (*.nes)</source>
        <translation>FC/NES ROM Files (*.nes)</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>ROM file length error.</translation>
    </message>
    <message>
        <source>ROM File format not suppor.</source>
        <translation>ROM File format not suppor.</translation>
    </message>
    <message>
        <source>Writing rom to cartridge from file:</source>
        <translation>Writing rom to cartridge from file:</translation>
    </message>
    <message>
        <source>Get Save File.</source>
        <translation>Get Save File.</translation>
    </message>
    <message>
        <source>FC/NES Save Files (*.sav)</source>
        <translation>FC/NES Save Files (*.sav)</translation>
    </message>
    <message>
        <source>Writing save to cartridge from file:</source>
        <translation>Writing save to cartridge from file:</translation>
    </message>
    <message>
        <source>Not exists script file :</source>
        <translation>Not exists script file :</translation>
    </message>
    <message>
        <source>Please set ram size.</source>
        <translation>Please set ram size.</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;Operation failure.</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;Success!</translation>
    </message>
    <message>
        <source>The reader is busy with another program; try again when its job has ended.</source>
        <translation>The reader is busy with another program; try again when its job has ended.</translation>
    </message>
    <message>
        <source>The reader was disconnected or replaced; press Info to find it again.</source>
        <translation>The reader was disconnected or replaced; press Info to find it again.</translation>
    </message>
    <message>
        <source>The reader could not be locked against other programs, so it was left untouched; check that its folder can be read.</source>
        <translation>The reader could not be locked against other programs, so it was left untouched; check that its folder can be read.</translation>
    </message>
    <message>
        <source>The settings are back at their start values; set the mapper and sizes for this cartridge before you dump.</source>
        <translation>The settings are back at their start values; set the mapper and sizes for this cartridge before you dump.</translation>
    </message>
    <message>
        <source>Check that the reader is plugged in and shows up as a removable drive, then try again.</source>
        <translation>Check that the reader is plugged in and shows up as a removable drive, then try again.</translation>
    </message>
    <message>
        <source>Every byte read as $FF, as from an empty slot or an erased flash cartridge: seat the cartridge firmly and try again.</source>
        <translation>Every byte read as $FF, as from an empty slot or an erased flash cartridge: seat the cartridge firmly and try again.</translation>
    </message>
    <message>
        <source>That is the CRC-32 of CPU $E000-$FFFF, the key by which the database knows a cartridge; give it when you report this cartridge.</source>
        <translation>That is the CRC-32 of CPU $E000-$FFFF, the key by which the database knows a cartridge; give it when you report this cartridge.</translation>
    </message>
    <message>
        <source>Only iNES images can be flashed: .nes files whose first bytes are &quot;NES&quot; and $1A.</source>
        <translation>Only iNES images can be flashed: .nes files whose first bytes are &quot;NES&quot; and $1A.</translation>
    </message>
    <message>
        <source>This cartridge may have no save RAM: it reads the way a cartridge without one does (one value throughout, or open bus), though a cleared save reads so too. Write anyway?</source>
        <translation>This cartridge may have no save RAM: it reads the way a cartridge without one does (one value throughout, or open bus), though a cleared save reads so too. Write anyway?</translation>
    </message>
    <message>
        <source>Info was cancelled; the settings were left as they were.</source>
        <translation>Info was cancelled; the settings were left as they were.</translation>
    </message>
    <message>
        <source>Its power-on view matches no title in the database, and no board was tried.</source>
        <translation>Its power-on view matches no title in the database, and no board was tried.</translation>
    </message>
    <message>
        <source>Tried only in part, as their scripts also write below $8000: mapper %1. Allow writes below $8000 for this cartridge to try them fully.</source>
        <translation>Tried only in part, as their scripts also write below $8000: mapper %1. Allow writes below $8000 for this cartridge to try them fully.</translation>
    </message>
    <message>
        <source>Found by the CRC-32 of what the cartridge shows at power-on, without a write.</source>
        <translation>Found by the CRC-32 of what the cartridge shows at power-on, without a write.</translation>
    </message>
    <message>
        <source>Found by dumping it as mapper %1 and matching the CRC-32s in the database.</source>
        <translation>Found by dumping it as mapper %1 and matching the CRC-32s in the database.</translation>
    </message>
    <message>
        <source>This is a check, not a backup: nothing was saved before the trial. Set the mapper yourself and read the save with Read RAM before anything else.</source>
        <translation>This is a check, not a backup: nothing was saved before the trial. Set the mapper yourself and read the save with Read RAM before anything else.</translation>
    </message>
    <message>
        <source>Reader connected at %1 (%2).</source>
        <translation>Reader connected at %1 (%2).</translation>
    </message>
    <message>
        <source>Reader at %1 (%2) disconnected.</source>
        <translation>Reader at %1 (%2) disconnected.</translation>
    </message>
    <message>
        <source>Boards tried, by mapper: %1. None gave the CRC-32s of a title in the database.</source>
        <translation>Boards tried, by mapper: %1. None gave the CRC-32s of a title in the database.</translation>
    </message>
    <message>
        <source>Info stopped: trying mapper %1 changed %2 of the 8192 bytes that $6000-$7FFF reads, where a battery save lives.</source>
        <translation>Info stopped: trying mapper %1 changed %2 of the 8192 bytes that $6000-$7FFF reads, where a battery save lives.</translation>
    </message>
    <message>
        <source>Its CHR was not checked: this board switches it by writes below $8000, which Info does not do unless it is allowed for this cartridge. The dump&apos;s verdict checks it.</source>
        <translation>Its CHR was not checked: this board switches it by writes below $8000, which Info does not do unless it is allowed for this cartridge. The dump&apos;s verdict checks it.</translation>
    </message>
    <message>
        <source>The image&apos;s NES 2.0 header names a mapper above 255, for which there is no script.</source>
        <translation>The image&apos;s NES 2.0 header names a mapper above 255, for which there is no script.</translation>
    </message>
</context>
<context>
    <name>SaveRamCheck</name>
    <message>
        <source>This save reads the way a cartridge without save RAM does (one value throughout, or open bus): check that this cartridge has a battery save before you rely on the file.</source>
        <translation>This save reads the way a cartridge without save RAM does (one value throughout, or open bus): check that this cartridge has a battery save before you rely on the file.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>MMC TYPE:</source>
        <translation>MMC TYPE:</translation>
    </message>
    <message>
        <source>MIR TYPE:</source>
        <translation>MIR TYPE:</translation>
    </message>
    <message>
        <source>PRG SIZE:</source>
        <translation>PRG SIZE:</translation>
    </message>
    <message>
        <source>CHR SIZE:</source>
        <translation>CHR SIZE:</translation>
    </message>
    <message>
        <source>RAM SIZE:</source>
        <translation>RAM SIZE:</translation>
    </message>
    <message>
        <source>Enable old NES adapter support</source>
        <translation>Enable old NES adapter support</translation>
    </message>
    <message>
        <source>Has a mapper script</source>
        <translation>Has a mapper script</translation>
    </message>
    <message>
        <source>No mapper script yet</source>
        <translation>No mapper script yet</translation>
    </message>
    <message>
        <source>Info may write below $8000 (this cartridge)</source>
        <translation>Info may write below $8000 (this cartridge)</translation>
    </message>
    <message>
        <source>Boards such as MMC5 and the $6000 latches are only told apart by writes to $4020-$7FFF, where a battery save may live. Off, Info tries them only as far as writes above $8000 go.</source>
        <translation>Boards such as MMC5 and the $6000 latches are only told apart by writes to $4020-$7FFF, where a battery save may live. Off, Info tries them only as far as writes above $8000 go.</translation>
    </message>
    <message>
        <source>NES 2.0 header</source>
        <translation>NES 2.0 header</translation>
    </message>
    <message>
        <source>A dump that matches a known good dump gets the catalogue&apos;s own NES 2.0 header, so that the file is the catalogue&apos;s; any other dump gets one from these settings, the RAM size as battery-backed save RAM. Off: the plain iNES header.</source>
        <translation>A dump that matches a known good dump gets the catalogue&apos;s own NES 2.0 header, so that the file is the catalogue&apos;s; any other dump gets one from these settings, the RAM size as battery-backed save RAM. Off: the plain iNES header.</translation>
    </message>
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Velkor Cartridge Driver/Vedori</source>
        <translation>Velkor Cartridge Driver/Vedori</translation>
    </message>
    <message>
        <source>* Qt </source>
        <translation>* Qt </translation>
    </message>
    <message>
        <source> - Copyright (C) The Qt Company Ltd. and other contributors
  Used under the GNU Lesser General Public License version 3.</source>
        <translation> - Copyright (C) The Qt Company Ltd. and other contributors
  Used under the GNU Lesser General Public License version 3.</translation>
    </message>
    <message>
        <source>FC Cartridge Vedori</source>
        <translation>FC Cartridge Vedori</translation>
    </message>
    <message>
        <source>Web site: </source>
        <translation>Web site: </translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>Email: </translation>
    </message>
    <message>
        <source>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</source>
        <translation>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</translation>
    </message>
    <message>
        <source>* Squirrel 3.1 stable - Copyright (C) 2003-2016 Alberto Demichelis
  Released under the MIT license.

</source>
        <translation>* Squirrel 3.1 stable - Copyright (C) 2003-2016 Alberto Demichelis
  Released under the MIT license.

</translation>
    </message>
    <message>
        <source>Copyright (C) the Cartovex developers. All rights reserved.</source>
        <translation>Copyright (C) the Cartovex developers. All rights reserved.</translation>
    </message>
    <message>
        <source>not set for this build</source>
        <translation>not set for this build</translation>
    </message>
</context>
<context>
    <name>TabDialog</name>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>A job is running. Closing cancels it; a cartridge being flashed or a save being written to it is left incomplete, and a file being read is not written. Close anyway?</source>
        <translation>A job is running. Closing cancels it; a cartridge being flashed or a save being written to it is left incomplete, and a file being read is not written. Close anyway?</translation>
    </message>
    <message>
        <source>Cartovex 3.0 build - </source>
        <translation>Cartovex 3.0 build - </translation>
    </message>
</context>
<context>
    <name>TwoPassDump</name>
    <message>
        <source>Cannot make a temporary folder for the reads.</source>
        <translation>Cannot make a temporary folder for the reads.</translation>
    </message>
    <message>
        <source>Read %1 of %2.</source>
        <translation>Read %1 of %2.</translation>
    </message>
    <message>
        <source>The two reads differ; no file written.</source>
        <translation>The two reads differ; no file written.</translation>
    </message>
    <message>
        <source>%1: the two reads agree.</source>
        <translation>%1: the two reads agree.</translation>
    </message>
    <message>
        <source>%1: first difference at offset 0x%2.</source>
        <translation>%1: first difference at offset 0x%2.</translation>
    </message>
    <message>
        <source>A contact may be flaky, or the mapper script may not drive this board right.</source>
        <translation>A contact may be flaky, or the mapper script may not drive this board right.</translation>
    </message>
</context>
<context>
    <name>UpdateThread</name>
    <message>
        <source>Update firmware successful.</source>
        <translation>Update firmware successful.</translation>
    </message>
</context>
</TS>
