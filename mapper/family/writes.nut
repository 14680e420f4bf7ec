// Register writes gathered into as few commands as the reader takes: eight writes to a command.
// pairs is [address, value, address, value, ...]; a serial load may run across two commands.
function send_writes(d, pairs)
{
    for (local at = 0; at < pairs.len(); at += 16) {
        local args = [getroottable(), d];
        args.extend(pairs.slice(at, at + 16 < pairs.len() ? at + 16 : pairs.len()));
        cpu_write.acall(args);
    }
}
