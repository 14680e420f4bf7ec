#include "session/job_end.h"

#include <QCoreApplication>

#include "jobs/cartridge_job.h"
#include "session/identification.h"
#include "session/text_contexts.h"

namespace {

bool tableMirroring(int32_t code)
{
    return code == 0 || code == 1 || code == 4;
}

} // namespace

void learnFromDump(const CartridgeJob& job, uint32_t infoKey, JobEnd* end)
{
    const DumpCheck& check = end->check;
    if (check.verdict != DumpVerdict::Verified || check.rowKnown || (!check.title && !check.row)
        || findProbeKey(infoKey, knownTables()))
        return;
    RomRow row;
    row.title = check.name.toStdU16String();
    // The table holds only fixed codes; a board that sets mirroring itself is overruled by its
    // title row's code anyway.
    const int32_t known = check.title ? check.title->mirroring : check.row->mirroring;
    row.mirroring = tableMirroring(job.mirroring) ? job.mirroring : tableMirroring(known) ? known : 0;
    const bool battery = check.title ? saveRamSizeFromNote(check.title->notes) > 0 : check.row->batteryFlag != 0;
    row.batteryFlag = battery || job.ramSize > 0 ? 1 : 0;
    row.prgCrc32 = check.facts.prgCrc;
    row.prgSize = check.facts.prgSize;
    row.chrCrc32 = check.facts.chrCrc;
    row.chrSize = check.facts.chrSize;
    row.probeKey = infoKey;
    row.mapper = job.mapper;
    row.source = "learned";
    end->learnTried = true;
    end->learned = learnRow(row, &end->learnError);
}

JobEnd endJob(const CartridgeJob& job, int err)
{
    JobEnd end;
    end.err = err;
    end.succeeded = err == 1;
    end.saveRamAbsent = end.succeeded && job.operation == code(JobOperation::ReadRam) && job.result.saveRamAbsent;
    if (!end.succeeded || job.operation != code(JobOperation::DumpRom) || !job.result.dumped)
        return end;
    end.dumped = true;
    DumpFacts facts;
    facts.prgCrc = job.result.prgCrc;
    facts.chrCrc = job.result.chrCrc;
    facts.prgSize = job.prgSize;
    facts.chrSize = job.chrSize;
    facts.mapper = job.mapper;
    facts.probeCrc = job.probeCrc;
    end.check = judgeDump(facts, knownTables());
    if (end.check.verdict != DumpVerdict::Verified || end.check.rowKnown)
        return end;
    // The key as "Info" takes it: after a fresh initialisation, from two reads that agree. The
    // preparation's probe may have come after an earlier job left other banks at $E000. Only the
    // reader the dump came from may be asked.
    const Identification seen = identifyCartridge(job.oldAdapter, ReaderChoice::KeepFound);
    if (seen.outcome == IdentifyOutcome::Unknown) {
        learnFromDump(job, seen.crc, &end);
    } else if (seen.outcome != IdentifyOutcome::Known) {
        end.learnTried = true;
        end.learned = LearnOutcome::Failed;
        end.learnError = DumpCheckTexts::tr("the cartridge could not be read as Info reads it");
    }
    return end;
}
