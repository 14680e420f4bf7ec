<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>CliDatabase</name>
    <message>
        <source>Info can reach %1 of the %2 titles in the title table.</source>
        <translation>“信息”可识别标题表中 %2 个标题中的 %1 个。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n learned cartridge(s) in %1</source>
        <translation>
            <numerusform>%1 中有 %n 个已学习的卡带</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n learned cartridge(s) written to %1</source>
        <translation>
            <numerusform>已将 %n 个已学习的卡带写入 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2: %3; skipped</source>
        <translation>%1:%2：%3；已跳过</translation>
    </message>
    <message numerus="yes">
        <source>%n cartridge(s) learned from %1</source>
        <translation>
            <numerusform>已从 %1 学习 %n 个卡带</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2; not used, kept in the file as it is</source>
        <translation>第 %1 行：%2；未使用，按原样保留在文件中</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>标准输出</translation>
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
        <translation>%1 需要 %2</translation>
    </message>
    <message>
        <source>the reader answers</source>
        <translation>读卡器有响应</translation>
    </message>
    <message>
        <source>not the reader (%1 cannot be read at 0x8000)</source>
        <translation>不是读卡器（无法在 0x8000 处读取 %1）</translation>
    </message>
    <message>
        <source>not answering (nothing came back from %1 within %2 seconds)</source>
        <translation>无响应（%2 秒内 %1 没有返回任何内容）</translation>
    </message>
    <message>
        <source>%1:  %2  %3  removable  %4</source>
        <translation>%1:  %2  %3  可移动  %4</translation>
    </message>
    <message>
        <source>No removable drive is mounted. The reader shows up as one: a volume on a removable disk, or any volume mounted under /media or /run/media.</source>
        <translation>没有挂载任何可移动磁盘。读卡器会显示为可移动磁盘：可移动磁盘上的卷，或挂载在 /media 或 /run/media 下的任何卷。</translation>
    </message>
    <message>
        <source>Verify: cannot read %1 again.</source>
        <translation>校验：无法再次读取 %1。</translation>
    </message>
    <message>
        <source>Verify: cannot make a temporary folder.</source>
        <translation>校验：无法创建临时文件夹。</translation>
    </message>
    <message>
        <source>Verify: reading the cartridge back.</source>
        <translation>校验：正在读回卡带。</translation>
    </message>
    <message>
        <source>Verify: the cartridge could not be read back.</source>
        <translation>校验：无法读回卡带。</translation>
    </message>
    <message>
        <source>Verify failed: %1 differs at offset 0x%2 (image 0x%3, cartridge 0x%4).</source>
        <translation>校验失败：%1 在偏移 0x%2 处不同（映像 0x%3，卡带 0x%4）。</translation>
    </message>
    <message>
        <source>Verify: PRG and CHR match the image.</source>
        <translation>校验：PRG 和 CHR 与映像一致。</translation>
    </message>
    <message>
        <source>If this cartridge has save RAM all the same, write-ram --force writes the file into it.</source>
        <translation>如果此卡带确实有存档 RAM，write-ram --force 会把文件写入其中。</translation>
    </message>
    <message>
        <source>%1 takes no FILE</source>
        <translation>%1 不接受 FILE</translation>
    </message>
    <message>
        <source>%1 needs one FILE</source>
        <translation>%1 需要一个 FILE</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>The cartridge is not in the database: give its settings with --mapper, --prg, --chr (and --mirroring, --ram).</source>
        <translation>数据库中没有此卡带：请用 --mapper、--prg、--chr（以及 --mirroring、--ram）给出它的设置。</translation>
    </message>
    <message>
        <source>Using the database&apos;s settings: mapper %1, PRG %2, CHR %3, mirroring %4, RAM %5.</source>
        <translation>使用数据库的设置：mapper %1，PRG %2，CHR %3，镜像 %4，RAM %5。</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/秒</translation>
    </message>
    <message>
        <source>[%1%2] %3%  %4 of %5  %6  ETA %7</source>
        <translation>[%1%2] %3%  %4 / %5  %6  剩余 %7</translation>
    </message>
    <message>
        <source>%1%: %2 of %3 bytes, %4, ETA %5</source>
        <translation>%1%：%2 / %3 字节，%4，剩余 %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>iNES mapper number, 0 to %1.</source>
        <translation>iNES mapper 编号，0 到 %1。</translation>
    </message>
    <message>
        <source>PRG size in KB: %1.</source>
        <translation>PRG 容量（KB）：%1。</translation>
    </message>
    <message>
        <source>CHR size in KB: %1 (0 for CHR RAM).</source>
        <translation>CHR 容量（KB）：%1（CHR RAM 为 0）。</translation>
    </message>
    <message>
        <source>Save RAM size in KB: %1.</source>
        <translation>存档 RAM 容量（KB）：%1。</translation>
    </message>
    <message>
        <source>Enable old NES adapter support.</source>
        <translation>启用旧版 NES 转接器支持。</translation>
    </message>
    <message>
        <source>dump the cartridge afterwards and compare it with FILE.</source>
        <translation>之后导出卡带并与 FILE 比较。</translation>
    </message>
    <message>
        <source>write even when the save RAM reads the way a cartridge without one does.</source>
        <translation>即使存档 RAM 的读数与没有存档 RAM 的卡带相同也写入。</translation>
    </message>
    <message>
        <source>read the cartridge N times (1 or 2); reads that differ fail the dump.</source>
        <translation>读取卡带 N 次（1 或 2）；读取结果不同则导出失败。</translation>
    </message>
    <message>
        <source>Use DIR as the reader&apos;s drive instead of looking for it.</source>
        <translation>把 DIR 作为读卡器的驱动器，而不去查找。</translation>
    </message>
    <message>
        <source>The mapper script folder (default: &quot;mapper&quot; beside the program).</source>
        <translation>mapper 脚本文件夹（默认：程序旁的 &quot;mapper&quot;）。</translation>
    </message>
    <message>
        <source>Dumps, flashes and backs up Famicom/NES cartridges through the USB reader.</source>
        <translation>通过 USB 读卡器导出、烧录和备份 Famicom/NES 卡带。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Every command takes --drive-root and --scripts, also one that has no use for them,
so that one alias serves them all.</source>
        <translation>每个命令都接受 --drive-root 和 --scripts，即使用不到它们，
这样一个别名就能用于所有命令。</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the job failed, 2 usage error, 3 no reader found.</source>
        <translation>退出状态：0 成功，1 任务失败，2 用法错误，3 未找到读卡器。</translation>
    </message>
    <message>
        <source>--mapper wants a number from 0 to %1</source>
        <translation>--mapper 需要 0 到 %1 的数字</translation>
    </message>
    <message>
        <source>--mirroring wants %1</source>
        <translation>--mirroring 需要 %1</translation>
    </message>
    <message>
        <source>--prg wants %1 (KB)</source>
        <translation>--prg 需要 %1（KB）</translation>
    </message>
    <message>
        <source>--chr wants %1 (KB)</source>
        <translation>--chr 需要 %1（KB）</translation>
    </message>
    <message>
        <source>--ram wants %1 (KB)</source>
        <translation>--ram 需要 %1（KB）</translation>
    </message>
    <message>
        <source>The image or save file.</source>
        <translation>映像或存档文件。</translation>
    </message>
    <message>
        <source>no command given (%1; see --help)</source>
        <translation>未给出命令（%1；见 --help）</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (%2; see --help)</source>
        <translation>未知命令 &quot;%1&quot;（%2；见 --help）</translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation>--%1 只用于 %2</translation>
    </message>
    <message>
        <source>--passes wants 1 or 2</source>
        <translation>--passes 需要 1 或 2</translation>
    </message>
    <message>
        <source>identify from what the cartridge shows at power-on alone, trying no board (nothing is written).</source>
        <translation>只根据卡带上电时显示的内容识别，不尝试任何基板（不写入任何内容）。</translation>
    </message>
    <message>
        <source>let identification try boards whose scripts write below $8000 (MMC5, $6000 latches), where a battery save lives.</source>
        <translation>允许识别时尝试脚本会写入 $8000 以下（电池存档所在处）的基板（MMC5、$6000 锁存器）。</translation>
    </message>
    <message>
        <source>The dump&apos;s header: ines (the default) or nes2, which gives a known good dump the catalogue&apos;s own NES 2.0 header.</source>
        <translation>备份文件的文件头：ines（默认）或 nes2；nes2 会给已知正确的备份加上目录中它自己的 NES 2.0 文件头。</translation>
    </message>
    <message>
        <source>--header wants ines or nes2</source>
        <translation>--header 需要 ines 或 nes2</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>the mounted removable drives and whether the reader answers on one</source>
        <translation>已挂载的可移动磁盘，以及读卡器是否在其中之一上响应</translation>
    </message>
    <message>
        <source>identify the cartridge</source>
        <translation>识别卡带</translation>
    </message>
    <message>
        <source>dump the cartridge into an iNES image (sizes from the database
unless --prg/--chr are given)</source>
        <translation>把卡带导出为 iNES 映像（未给出 --prg/--chr 时
容量取自数据库）</translation>
    </message>
    <message>
        <source>save the cartridge&apos;s save RAM into FILE</source>
        <translation>把卡带的存档 RAM 保存到 FILE</translation>
    </message>
    <message>
        <source>write FILE into the cartridge&apos;s save RAM, unless that reads the way a
cartridge without save RAM does (--force writes all the same)</source>
        <translation>把 FILE 写入卡带的存档 RAM，除非其读数与没有存档 RAM 的
卡带相同（--force 仍然写入）</translation>
    </message>
    <message>
        <source>write an iNES image onto a flash cartridge (--verify reads it back)</source>
        <translation>把 iNES 映像烧录到闪存卡带（--verify 会读回校验）</translation>
    </message>
    <message>
        <source>the cartridges &quot;Info&quot; learned from verified dumps</source>
        <translation>&quot;Info&quot; 从已校验的导出中学到的卡带</translation>
    </message>
    <message>
        <source>write the learned cartridges into FILE (- for standard output)</source>
        <translation>把学到的卡带写入 FILE（- 表示标准输出）</translation>
    </message>
    <message>
        <source>learn the cartridges in FILE, as db export writes it (- for standard
input)</source>
        <translation>学习 FILE 中的卡带，格式同 db export 的输出（- 表示标准
输入）</translation>
    </message>
</context>
<context>
    <name>DumpCheck</name>
    <message>
        <source>Info will know this cartridge from now on.</source>
        <translation>今后“信息”将能识别此卡带。</translation>
    </message>
    <message>
        <source>Info could not learn this cartridge: %1</source>
        <translation>“信息”未能学习此卡带：%1</translation>
    </message>
    <message>
        <source>The PRG matches a known good dump of %1, but the CHR matches none: the contacts may be dirty or the CHR size wrong.</source>
        <translation>PRG 与 %1 的已知正确备份一致，但 CHR 与任何备份都不一致：可能是金手指脏了或 CHR 大小设置有误。</translation>
    </message>
    <message>
        <source>No known good dump has these CRCs: the contacts may be dirty or the settings wrong.</source>
        <translation>没有已知的正确备份具有这些 CRC：可能是金手指脏了或设置有误。</translation>
    </message>
    <message>
        <source>the cartridge could not be read as Info reads it</source>
        <translation>无法按“信息”的方式读取卡带</translation>
    </message>
    <message>
        <source>Clean the contacts and dump again; cartovex-cli dump --passes 2 keeps a dump only when two reads agree.</source>
        <translation>请清洁触点后重新导出；cartovex-cli dump --passes 2 只在两次读取一致时才保留导出结果。</translation>
    </message>
    <message>
        <source>This dump matches the known good dump of %1.</source>
        <translation>此导出与 %1 的已知正确导出一致。</translation>
    </message>
    <message>
        <source>The database has no cartridge of mapper %1 with these sizes, so this dump cannot be checked against a known good one.</source>
        <translation>数据库中没有 mapper %1 且容量相同的卡带，因此无法与已知正确的导出比对。</translation>
    </message>
</context>
<context>
    <name>EraseWait</name>
    <message>
        <source>Erasing... %1 s</source>
        <translation>正在擦除... %1 秒</translation>
    </message>
</context>
<context>
    <name>FamicomThread</name>
    <message>
        <source>Can not open FC Vedori.</source>
        <translation>无法打开 FC Vedori 设备。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>设备初始化错误。</translation>
    </message>
    <message>
        <source>Load file failed.</source>
        <translation>加载文件失败。</translation>
    </message>
    <message>
        <source>Not enough memory for the job.</source>
        <translation>内存不足，无法执行此任务。</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>ROM 文件长度错误。</translation>
    </message>
    <message>
        <source>Unknow operate.</source>
        <translation>未知操作。</translation>
    </message>
    <message>
        <source>The script read %1 bytes of save RAM, %2 expected; no file written.</source>
        <translation>脚本读取了 %1 字节的存档 RAM，应为 %2 字节；未写入文件。</translation>
    </message>
    <message>
        <source>The script read %1 bytes of PRG, %2 expected; no file written.</source>
        <translation>脚本读取了 %1 字节的 PRG，应为 %2 字节；未写入文件。</translation>
    </message>
    <message>
        <source>The script read %1 bytes of CHR, %2 expected; no file written.</source>
        <translation>脚本读取了 %1 字节的 CHR，应为 %2 字节；未写入文件。</translation>
    </message>
    <message>
        <source>Save file error.</source>
        <translation>保存文件出错。</translation>
    </message>
    <message>
        <source>PRG CRC: 0x</source>
        <translation>PRG CRC：0x</translation>
    </message>
    <message>
        <source>CHR CRC: 0x</source>
        <translation>CHR CRC：0x</translation>
    </message>
    <message>
        <source>Dump CHR finish.</source>
        <translation>CHR 备份完成。</translation>
    </message>
    <message>
        <source>Dump PRG finish.</source>
        <translation>PRG 备份完成。</translation>
    </message>
    <message>
        <source>Erase CHR finish.</source>
        <translation>CHR 擦除完成。</translation>
    </message>
    <message>
        <source>Erase PRG finish.</source>
        <translation>PRG 擦除完成。</translation>
    </message>
    <message>
        <source>Flash CHR finish.</source>
        <translation>CHR 烧录完成。</translation>
    </message>
    <message>
        <source>Flash PRG finish.</source>
        <translation>PRG 烧录完成。</translation>
    </message>
    <message>
        <source>SRAM read finish.</source>
        <translation>SRAM 读取完成。</translation>
    </message>
    <message>
        <source>SRAM write finish.</source>
        <translation>SRAM 写入完成。</translation>
    </message>
    <message>
        <source>Start dump CHR...</source>
        <translation>开始备份 CHR...</translation>
    </message>
    <message>
        <source>Start dump PRG...</source>
        <translation>开始备份 PRG...</translation>
    </message>
    <message>
        <source>Start erase CHR...</source>
        <translation>开始擦除 CHR...</translation>
    </message>
    <message>
        <source>Start erase PRG...</source>
        <translation>开始擦除 PRG...</translation>
    </message>
    <message>
        <source>Start flash CHR...</source>
        <translation>开始烧录 CHR...</translation>
    </message>
    <message>
        <source>Start flash PRG...</source>
        <translation>开始烧录 PRG...</translation>
    </message>
    <message>
        <source>Start read SRAM...</source>
        <translation>开始读取 SRAM...</translation>
    </message>
    <message>
        <source>Start write SRAM...</source>
        <translation>开始写入 SRAM...</translation>
    </message>
    <message>
        <source>dump core script error
</source>
        <translation>映射器脚本出错
</translation>
    </message>
    <message>
        <source>The reader is busy with another program; try again when its job has ended.</source>
        <translation>读卡器正被其他程序使用；请在其任务结束后重试。</translation>
    </message>
    <message>
        <source>The job was cancelled; no file was written.</source>
        <translation>任务已取消；未写入文件。</translation>
    </message>
    <message>
        <source>The job was cancelled; the cartridge holds only part of the data.</source>
        <translation>任务已取消；卡带中只有部分数据。</translation>
    </message>
    <message>
        <source>The reader was disconnected or replaced during the job; no file was written.</source>
        <translation>任务进行中读卡器已断开或被替换；未写入文件。</translation>
    </message>
    <message>
        <source>The reader was disconnected or replaced during the job; the cartridge may hold only part of the data.</source>
        <translation>任务进行中读卡器已断开或被替换；卡带中可能只有部分数据。</translation>
    </message>
    <message>
        <source>The script wrote %1 bytes of save RAM, %2 expected.</source>
        <translation>脚本写入了 %1 字节的存档 RAM，应为 %2 字节。</translation>
    </message>
    <message>
        <source>The script flashed %1 bytes of PRG, %2 expected.</source>
        <translation>脚本烧录了 %1 字节的 PRG，应为 %2 字节。</translation>
    </message>
    <message>
        <source>The script flashed %1 bytes of CHR, %2 expected.</source>
        <translation>脚本烧录了 %1 字节的 CHR，应为 %2 字节。</translation>
    </message>
    <message>
        <source>The reader did not answer during the erase wait.</source>
        <translation>等待擦除期间读卡器没有响应。</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>未指定文件名。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>%1 is larger than any image or save a cartridge holds.</source>
        <translation>%1 比任何卡带能容纳的镜像或存档都大。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 是只读的。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation>文件夹 %1 不可写。</translation>
    </message>
    <message>
        <source>This board cannot be flashed: its mapper script has no erase or flash entry point.</source>
        <translation>无法烧录此卡带：其映射器脚本没有擦除或烧录入口。</translation>
    </message>
    <message>
        <source>The script nests brackets deeper than %1 levels.</source>
        <translation>脚本的括号嵌套超过 %1 层。</translation>
    </message>
    <message>
        <source>The script engine stopped on a fault in the script.</source>
        <translation>脚本引擎因脚本中的错误而停止。</translation>
    </message>
    <message>
        <source>The script ran for %1 seconds without using the reader and was stopped.</source>
        <translation>脚本运行了 %1 秒而未访问读卡器，已被停止。</translation>
    </message>
    <message>
        <source>The job was cancelled; the script was stopped.</source>
        <translation>任务已取消，脚本已停止。</translation>
    </message>
    <message>
        <source>The script asked for more than %1 MB of memory and was stopped.</source>
        <translation>脚本请求的内存超过 %1 MB，已被停止。</translation>
    </message>
    <message>
        <source>The script calls deeper than %1 levels and was stopped.</source>
        <translation>脚本的调用深度超过 %1 层，已被停止。</translation>
    </message>
    <message>
        <source>The reader could not be locked against other programs, so it was left untouched; check that its folder can be read.</source>
        <translation>无法锁定读卡器以防其他程序使用，因此未对其进行任何操作；请检查其文件夹是否可读。</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2); the earlier file is kept.</source>
        <translation>无法写入 %1（%2）；原有文件已保留。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>%1 was written, but its folder could not be synced: %2.</source>
        <translation>%1 已写入，但无法同步其所在文件夹：%2。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be entered: %2.</source>
        <translation>无法进入文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>%1 leads through too many symbolic links, or a loop of them.</source>
        <translation>%1 经过的符号链接过多，或构成了循环。</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user in a folder anyone may write to; it is not followed.</source>
        <translation>%1 是其他用户在任何人都可写入的文件夹中创建的符号链接；不会跟随该链接。</translation>
    </message>
    <message>
        <source>This system cannot confine the mapper script to its folder and the reader (%1); it runs with all of the program&apos;s rights.</source>
        <translation>此系统无法将映射器脚本限制在其文件夹和读卡器内（%1）；脚本将以程序的全部权限运行。</translation>
    </message>
    <message>
        <source>The mapper script could not be confined to its folder and the reader (%1); it was not run.</source>
        <translation>无法将映射器脚本限制在其文件夹和读卡器内（%1）；脚本未运行。</translation>
    </message>
    <message>
        <source>The script wrote more than %1 MB to the log and was stopped.</source>
        <translation>脚本向日志写入了超过 %1 MB 的内容，已被停止。</translation>
    </message>
    <message>
        <source>The file holds %1 bytes where the job needs %2; check the sizes in the settings.</source>
        <translation>文件有 %1 字节，而此任务需要 %2 字节；请检查设置中的容量。</translation>
    </message>
    <message>
        <source>The script read %1 bytes of save RAM, %2 expected; nothing was written.</source>
        <translation>脚本读取了 %1 字节的存档 RAM，应为 %2 字节；未写入任何内容。</translation>
    </message>
    <message>
        <source>The save RAM reads the way a cartridge without one does (one value throughout, or open bus); nothing was written.</source>
        <translation>存档 RAM 的读数与没有存档 RAM 的卡带相同（全部为同一值，或为开路总线）；未写入任何内容。</translation>
    </message>
    <message>
        <source>The job was cancelled; nothing was written to the cartridge.</source>
        <translation>任务已取消；未向卡带写入任何内容。</translation>
    </message>
    <message>
        <source>The reader was disconnected or replaced during the job; nothing was written to the cartridge.</source>
        <translation>任务期间读卡器被断开或更换；未向卡带写入任何内容。</translation>
    </message>
    <message>
        <source>The reader stopped answering; unplug it and plug it in again, then press Info.</source>
        <translation>读卡器已停止响应；请拔下后重新插入，然后按 Info。</translation>
    </message>
    <message>
        <source>The script host %1 is missing beside the program; install the program again.</source>
        <translation>程序旁缺少脚本宿主 %1；请重新安装程序。</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateTab</name>
    <message>
        <source>Update Firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Press &quot;Update Firmware&quot; to update firmware.</source>
        <translation>按“更新固件”按钮即可更新固件。</translation>
    </message>
    <message>
        <source>Starting update firmware , pelase wait...</source>
        <translation>开始更新固件，请稍候...</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作失败。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功！</translation>
    </message>
</context>
<context>
    <name>LearnedDatabase</name>
    <message>
        <source>the line is not valid UTF-8</source>
        <translation>该行不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>expected 9 or 10 tab-separated fields, found %1</source>
        <translation>应有 9 或 10 个以制表符分隔的字段，实际为 %1 个</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>标题为空</translation>
    </message>
    <message>
        <source>the title holds a control character</source>
        <translation>标题中含有控制字符</translation>
    </message>
    <message>
        <source>%1 is not a decimal number: &quot;%2&quot;</source>
        <translation>%1 不是十进制数：&quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is not 8 hex digits: &quot;%2&quot;</source>
        <translation>%1 不是 8 位十六进制数：&quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is out of range: %2</source>
        <translation>%1 超出范围：%2</translation>
    </message>
    <message>
        <source>no known good dump has PRG CRC %1 and CHR CRC %2 with these sizes</source>
        <translation>没有 PRG CRC 为 %1、CHR CRC 为 %2 且大小相同的已知正确备份</translation>
    </message>
    <message>
        <source>no application-data folder is known</source>
        <translation>找不到应用程序数据文件夹</translation>
    </message>
    <message>
        <source>key %1 is already known as &quot;%2&quot;</source>
        <translation>键 %1 已作为 &quot;%2&quot; 存在</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>the learned cartridges would pass %1 MB</source>
        <translation>已学习的卡带将超过 %1 MB</translation>
    </message>
    <message>
        <source>The learned cartridges in %1 are not used: %2</source>
        <translation>%1 中已学习的卡带未被使用：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of %1 could not be read and are not used; they stay in the file as they are (cartovex-cli db list names them).</source>
        <translation>
            <numerusform>%1 中有 %n 行无法读取，未被使用；这些行按原样保留在文件中（cartovex-cli db list 会列出它们）。</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>cannot open the lock file %1: %2</source>
        <translation>无法打开锁文件 %1：%2</translation>
    </message>
    <message>
        <source>the lock file %1 is not a regular file</source>
        <translation>锁文件 %1 不是普通文件</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>无法锁定 %1：%2</translation>
    </message>
    <message>
        <source>another program is changing the learned cartridges and did not finish in time; try again when it is done</source>
        <translation>另一个程序正在修改已学习的卡带，且未能及时完成；请在其完成后重试</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>该行超过 %1 字节</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>它大于 %1 MB</translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>备份 ROM</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation>读取存档</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>烧录</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation>写入存档</translation>
    </message>
    <message>
        <source>Show cartridge information!</source>
        <translation>显示卡带信息！</translation>
    </message>
    <message>
        <source>Dump ROM from cartridge!</source>
        <translation>从卡带备份 ROM！</translation>
    </message>
    <message>
        <source>Read SRAM from cartridge!</source>
        <translation>从卡带读取 SRAM 存档！</translation>
    </message>
    <message>
        <source>Flash ROM to a writeable cartridge!</source>
        <translation>将 ROM 烧录到可写卡带！</translation>
    </message>
    <message>
        <source>Write SRAM to cartridge!</source>
        <translation>将 SRAM 存档写入卡带！</translation>
    </message>
    <message>
        <source>Velkor Driver Series for FC/NES 3.0 started.</source>
        <translation>Velkor FC/NES 驱动系列 3.0 已启动。</translation>
    </message>
    <message>
        <source>Can not open FC Vedori.</source>
        <translation>无法打开 FC Vedori 设备。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>设备初始化错误。</translation>
    </message>
    <message>
        <source>Read cartridge error.</source>
        <translation>读取卡带出错。</translation>
    </message>
    <message>
        <source>The cassette is unstable, try to re-plug.</source>
        <translation>卡带读取不稳定，请重新插拔。</translation>
    </message>
    <message>
        <source>Find black Cartridge.</source>
        <translation>检测到空白卡带。</translation>
    </message>
    <message>
        <source>Also maybe it&apos;s broken or not insert a cartrigde.</source>
        <translation>也可能是卡带已损坏，或没有插入卡带。</translation>
    </message>
    <message>
        <source>Cartridge information is not in built-in database.</source>
        <translation>内置数据库中没有此卡带的信息。</translation>
    </message>
    <message>
        <source>Try manual-setting and dump.</source>
        <translation>请尝试手动设置后再备份。</translation>
    </message>
    <message>
        <source>Debug information: </source>
        <translation>调试信息：</translation>
    </message>
    <message>
        <source><byte value="xd"/>
--Cartridge information--</source>
        <translation><byte value="xd"/>
--卡带信息--</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Publisher: </source>
        <translation>发行商：</translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>发行日期：</translation>
    </message>
    <message>
        <source>PRG Size: </source>
        <translation>PRG 容量：</translation>
    </message>
    <message>
        <source>CHR Size: </source>
        <translation>CHR 容量：</translation>
    </message>
    <message>
        <source>Read ROM to...</source>
        <translation>将 ROM 保存到...</translation>
    </message>
    <message>
        <source>FC/NES Rom (*.nes)</source>
        <translation>FC/NES ROM 文件 (*.nes)</translation>
    </message>
    <message>
        <source>Reading data from ROM to file:</source>
        <translation>正在从 ROM 读取数据到文件：</translation>
    </message>
    <message>
        <source>Read SRAM to...</source>
        <translation>将 SRAM 存档保存到...</translation>
    </message>
    <message>
        <source>FC/NES Save (*.sav)</source>
        <translation>FC/NES 存档 (*.sav)</translation>
    </message>
    <message>
        <source>Reading save to file:</source>
        <translation>正在读取存档到文件：</translation>
    </message>
    <message>
        <source>Get ROM File.</source>
        <translation>选择 ROM 文件</translation>
    </message>
    <message>
        <source>FC/NES ROM Files (*.nes)</source>
        <translation>FC/NES ROM 文件 (*.nes)</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>ROM 文件长度错误。</translation>
    </message>
    <message>
        <source>ROM File format not suppor.</source>
        <translation>不支持此 ROM 文件格式。</translation>
    </message>
    <message>
        <source>Writing rom to cartridge from file:</source>
        <translation>正在从文件向卡带写入 ROM：</translation>
    </message>
    <message>
        <source>Get Save File.</source>
        <translation>选择存档文件</translation>
    </message>
    <message>
        <source>FC/NES Save Files (*.sav)</source>
        <translation>FC/NES 存档文件 (*.sav)</translation>
    </message>
    <message>
        <source>Writing save to cartridge from file:</source>
        <translation>正在从文件向卡带写入存档：</translation>
    </message>
    <message>
        <source>Not exists script file :</source>
        <translation>脚本文件不存在：</translation>
    </message>
    <message>
        <source>Please set ram size.</source>
        <translation>请设置 RAM 容量。</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作失败。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功！</translation>
    </message>
    <message>
        <source>The reader is busy with another program; try again when its job has ended.</source>
        <translation>读卡器正被其他程序使用；请在其任务结束后重试。</translation>
    </message>
    <message>
        <source>The reader was disconnected or replaced; press Info to find it again.</source>
        <translation>读卡器已断开或被替换；请按“Info”重新查找。</translation>
    </message>
    <message>
        <source>The reader could not be locked against other programs, so it was left untouched; check that its folder can be read.</source>
        <translation>无法锁定读卡器以防其他程序使用，因此未对其进行任何操作；请检查其文件夹是否可读。</translation>
    </message>
    <message>
        <source>The settings are back at their start values; set the mapper and sizes for this cartridge before you dump.</source>
        <translation>设置已恢复为初始值；备份前请为此卡带设置映射器和容量。</translation>
    </message>
    <message>
        <source>Check that the reader is plugged in and shows up as a removable drive, then try again.</source>
        <translation>请确认读卡器已连接并显示为可移动磁盘，然后重试。</translation>
    </message>
    <message>
        <source>Every byte read as $FF, as from an empty slot or an erased flash cartridge: seat the cartridge firmly and try again.</source>
        <translation>读到的每个字节都是 $FF，就像卡槽为空或闪存卡带已被擦除：请把卡带插紧后重试。</translation>
    </message>
    <message>
        <source>That is the CRC-32 of CPU $E000-$FFFF, the key by which the database knows a cartridge; give it when you report this cartridge.</source>
        <translation>这是 CPU $E000-$FFFF 的 CRC-32，数据库用它识别卡带；报告此卡带时请附上它。</translation>
    </message>
    <message>
        <source>Only iNES images can be flashed: .nes files whose first bytes are &quot;NES&quot; and $1A.</source>
        <translation>只能烧录 iNES 映像：开头字节为 &quot;NES&quot; 和 $1A 的 .nes 文件。</translation>
    </message>
    <message>
        <source>This cartridge may have no save RAM: it reads the way a cartridge without one does (one value throughout, or open bus), though a cleared save reads so too. Write anyway?</source>
        <translation>此卡带可能没有存档 RAM：它的读数与没有存档 RAM 的卡带相同（全部为同一值，或为开路总线），不过被清空的存档也会如此。仍要写入吗？</translation>
    </message>
    <message>
        <source>Info was cancelled; the settings were left as they were.</source>
        <translation>Info 已取消；设置保持不变。</translation>
    </message>
    <message>
        <source>Its power-on view matches no title in the database, and no board was tried.</source>
        <translation>它在上电时显示的内容与数据库中的任何游戏都不符，也没有尝试任何基板。</translation>
    </message>
    <message>
        <source>Tried only in part, as their scripts also write below $8000: mapper %1. Allow writes below $8000 for this cartridge to try them fully.</source>
        <translation>以下基板只尝试了一部分，因为它们的脚本还要写入 $8000 以下：mapper %1。允许对这张卡带写入 $8000 以下即可完整尝试。</translation>
    </message>
    <message>
        <source>Found by the CRC-32 of what the cartridge shows at power-on, without a write.</source>
        <translation>根据卡带上电时显示内容的 CRC-32 找到，未进行任何写入。</translation>
    </message>
    <message>
        <source>Found by dumping it as mapper %1 and matching the CRC-32s in the database.</source>
        <translation>按 mapper %1 读取并与数据库中的 CRC-32 比对后找到。</translation>
    </message>
    <message>
        <source>This is a check, not a backup: nothing was saved before the trial. Set the mapper yourself and read the save with Read RAM before anything else.</source>
        <translation>这只是检查，不是备份：尝试之前没有保存任何内容。请自行设置 mapper，并先用 Read RAM 读出存档。</translation>
    </message>
    <message>
        <source>Reader connected at %1 (%2).</source>
        <translation>读卡器已连接：%1（%2）。</translation>
    </message>
    <message>
        <source>Reader at %1 (%2) disconnected.</source>
        <translation>%1（%2）上的读卡器已断开。</translation>
    </message>
    <message>
        <source>Boards tried, by mapper: %1. None gave the CRC-32s of a title in the database.</source>
        <translation>已尝试的基板（按 mapper）：%1。都没有得到数据库中某个游戏的 CRC-32。</translation>
    </message>
    <message>
        <source>Info stopped: trying mapper %1 changed %2 of the 8192 bytes that $6000-$7FFF reads, where a battery save lives.</source>
        <translation>Info 已停止：尝试 mapper %1 时，$6000-$7FFF（电池存档所在处）读出的 8192 个字节中有 %2 个发生了变化。</translation>
    </message>
    <message>
        <source>Its CHR was not checked: this board switches it by writes below $8000, which Info does not do unless it is allowed for this cartridge. The dump&apos;s verdict checks it.</source>
        <translation>其 CHR 未经检查：此基板通过写入 $8000 以下来切换 CHR，而除非对这张卡带允许，Info 不会这样写入。备份后的判定会检查它。</translation>
    </message>
    <message>
        <source>The image&apos;s NES 2.0 header names a mapper above 255, for which there is no script.</source>
        <translation>映像的 NES 2.0 文件头指定的 mapper 大于 255，没有对应的脚本。</translation>
    </message>
</context>
<context>
    <name>SaveRamCheck</name>
    <message>
        <source>This save reads the way a cartridge without save RAM does (one value throughout, or open bus): check that this cartridge has a battery save before you rely on the file.</source>
        <translation>此存档的读数与没有存档 RAM 的卡带相同（全部为同一值，或为开路总线）：在依赖此文件之前，请确认此卡带带有电池存档。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>MMC TYPE:</source>
        <translation>MMC 类型：</translation>
    </message>
    <message>
        <source>MIR TYPE:</source>
        <translation>镜像类型：</translation>
    </message>
    <message>
        <source>PRG SIZE:</source>
        <translation>PRG 容量：</translation>
    </message>
    <message>
        <source>CHR SIZE:</source>
        <translation>CHR 容量：</translation>
    </message>
    <message>
        <source>RAM SIZE:</source>
        <translation>RAM 容量：</translation>
    </message>
    <message>
        <source>Enable old NES adapter support</source>
        <translation>启用旧版 NES 转接器支持</translation>
    </message>
    <message>
        <source>Has a mapper script</source>
        <translation>有 mapper 脚本</translation>
    </message>
    <message>
        <source>No mapper script yet</source>
        <translation>尚无 mapper 脚本</translation>
    </message>
    <message>
        <source>Info may write below $8000 (this cartridge)</source>
        <translation>Info 可写入 $8000 以下（仅此卡带）</translation>
    </message>
    <message>
        <source>Boards such as MMC5 and the $6000 latches are only told apart by writes to $4020-$7FFF, where a battery save may live. Off, Info tries them only as far as writes above $8000 go.</source>
        <translation>MMC5 和 $6000 锁存器等基板只能通过写入 $4020-$7FFF 来区分，而电池存档可能就在那里。不勾选时，Info 只用 $8000 以上的写入来尝试它们。</translation>
    </message>
    <message>
        <source>NES 2.0 header</source>
        <translation>NES 2.0 文件头</translation>
    </message>
    <message>
        <source>A dump that matches a known good dump gets the catalogue&apos;s own NES 2.0 header, so that the file is the catalogue&apos;s; any other dump gets one from these settings, the RAM size as battery-backed save RAM. Off: the plain iNES header.</source>
        <translation>与已知正确备份一致的备份会得到目录中它自己的 NES 2.0 文件头，使文件与目录中的完全相同；其他备份则按这些设置生成文件头，RAM 容量作为电池存档 RAM。不勾选：普通 iNES 文件头。</translation>
    </message>
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Velkor Cartridge Driver/Vedori</source>
        <translation>Velkor 卡带驱动/Vedori</translation>
    </message>
    <message>
        <source>* Qt </source>
        <translation>* Qt </translation>
    </message>
    <message>
        <source> - Copyright (C) The Qt Company Ltd. and other contributors
  Used under the GNU Lesser General Public License version 3.</source>
        <translation> - 版权所有 (C) The Qt Company Ltd. 及其他贡献者
  依据 GNU 宽通用公共许可证第 3 版使用。</translation>
    </message>
    <message>
        <source>FC Cartridge Vedori</source>
        <translation>FC 卡带 Vedori</translation>
    </message>
    <message>
        <source>Web site: </source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</source>
        <translation>本程序与设备（合称“套件”）可以：
- 备份您自己拥有的卡带中的游戏，并在电脑上游玩，
- 在卡带与电脑之间传输游戏存档，
- 直接在主机上测试您自己编写的游戏 
  （需要可重写的卡带）。
</translation>
    </message>
    <message>
        <source>* Squirrel 3.1 stable - Copyright (C) 2003-2016 Alberto Demichelis
  Released under the MIT license.

</source>
        <translation>* Squirrel 3.1 稳定版 - 版权所有 (C) 2003-2016 Alberto Demichelis
  以 MIT 许可证发布。

</translation>
    </message>
    <message>
        <source>Copyright (C) the Cartovex developers. All rights reserved.</source>
        <translation>版权所有 (C) Cartovex 开发者。保留所有权利。</translation>
    </message>
    <message>
        <source>not set for this build</source>
        <translation>此版本未设置</translation>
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
        <translation>更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>A job is running. Closing cancels it; a cartridge being flashed or a save being written to it is left incomplete, and a file being read is not written. Close anyway?</source>
        <translation>正在执行任务。关闭将取消该任务；正在烧录的卡带或正在写入的存档将不完整，正在读取的文件不会被保存。仍要关闭吗？</translation>
    </message>
    <message>
        <source>Cartovex 3.0 build - </source>
        <translation>Cartovex 3.0 构建 - </translation>
    </message>
</context>
<context>
    <name>TwoPassDump</name>
    <message>
        <source>Cannot make a temporary folder for the reads.</source>
        <translation>无法为读取创建临时文件夹。</translation>
    </message>
    <message>
        <source>Read %1 of %2.</source>
        <translation>第 %1 次读取，共 %2 次。</translation>
    </message>
    <message>
        <source>The two reads differ; no file written.</source>
        <translation>两次读取的结果不同；未写入文件。</translation>
    </message>
    <message>
        <source>%1: the two reads agree.</source>
        <translation>%1：两次读取一致。</translation>
    </message>
    <message>
        <source>%1: first difference at offset 0x%2.</source>
        <translation>%1：首个不同之处位于偏移 0x%2。</translation>
    </message>
    <message>
        <source>A contact may be flaky, or the mapper script may not drive this board right.</source>
        <translation>可能是金手指接触不稳定，或者映射器脚本未能正确驱动此基板。</translation>
    </message>
</context>
<context>
    <name>UpdateThread</name>
    <message>
        <source>Update firmware successful.</source>
        <translation>固件更新成功。</translation>
    </message>
</context>
</TS>
