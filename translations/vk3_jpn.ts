<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>CliDatabase</name>
    <message>
        <source>Info can reach %1 of the %2 titles in the title table.</source>
        <translation>「情報」はタイトル表の %2 タイトルのうち %1 タイトルを識別できます。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n learned cartridge(s) in %1</source>
        <translation>
            <numerusform>%1 に学習済みカートリッジが %n 件あります</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n learned cartridge(s) written to %1</source>
        <translation>
            <numerusform>学習済みカートリッジ %n 件を %1 に書き出しました</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2: %3; skipped</source>
        <translation>%1:%2: %3。スキップしました</translation>
    </message>
    <message numerus="yes">
        <source>%n cartridge(s) learned from %1</source>
        <translation>
            <numerusform>%1 から %n 件のカートリッジを学習しました</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2; not used, kept in the file as it is</source>
        <translation>%1 行目: %2。使用せず、ファイルにはそのまま残します</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>標準出力</translation>
    </message>
    <message>
        <source>%1  mapper %2  PRG %3 K  CHR %4 K  %5</source>
        <translation>%1  マッパー %2  PRG %3 K  CHR %4 K  %5</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 wants %2</source>
        <translation>%1 には %2 を指定してください</translation>
    </message>
    <message>
        <source>the reader answers</source>
        <translation>リーダーが応答します</translation>
    </message>
    <message>
        <source>not the reader (%1 cannot be read at 0x8000)</source>
        <translation>リーダーではありません（%1 を 0x8000 で読み出せません）</translation>
    </message>
    <message>
        <source>not answering (nothing came back from %1 within %2 seconds)</source>
        <translation>応答なし（%2 秒以内に %1 から何も返りませんでした）</translation>
    </message>
    <message>
        <source>%1:  %2  %3  removable  %4</source>
        <translation>%1:  %2  %3  リムーバブル  %4</translation>
    </message>
    <message>
        <source>No removable drive is mounted. The reader shows up as one: a volume on a removable disk, or any volume mounted under /media or /run/media.</source>
        <translation>リムーバブルドライブがマウントされていません。リーダーはリムーバブルドライブとして現れます：リムーバブルディスク上のボリューム、または /media か /run/media の下にマウントされたボリュームです。</translation>
    </message>
    <message>
        <source>Verify: cannot read %1 again.</source>
        <translation>検証：%1 をもう一度読み込めません。</translation>
    </message>
    <message>
        <source>Verify: cannot make a temporary folder.</source>
        <translation>検証：一時フォルダーを作れません。</translation>
    </message>
    <message>
        <source>Verify: reading the cartridge back.</source>
        <translation>検証：カートリッジを読み返しています。</translation>
    </message>
    <message>
        <source>Verify: the cartridge could not be read back.</source>
        <translation>検証：カートリッジを読み返せませんでした。</translation>
    </message>
    <message>
        <source>Verify failed: %1 differs at offset 0x%2 (image 0x%3, cartridge 0x%4).</source>
        <translation>検証失敗：%1 がオフセット 0x%2 で異なります（イメージ 0x%3、カートリッジ 0x%4）。</translation>
    </message>
    <message>
        <source>Verify: PRG and CHR match the image.</source>
        <translation>検証：PRG と CHR はイメージと一致します。</translation>
    </message>
    <message>
        <source>If this cartridge has save RAM all the same, write-ram --force writes the file into it.</source>
        <translation>それでもこのカートリッジにセーブ RAM があるなら、write-ram --force でファイルを書き込めます。</translation>
    </message>
    <message>
        <source>%1 takes no FILE</source>
        <translation>%1 は FILE を取りません</translation>
    </message>
    <message>
        <source>%1 needs one FILE</source>
        <translation>%1 には FILE が 1 つ必要です</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>The cartridge is not in the database: give its settings with --mapper, --prg, --chr (and --mirroring, --ram).</source>
        <translation>このカートリッジはデータベースにありません：--mapper、--prg、--chr（と --mirroring、--ram）で設定を指定してください。</translation>
    </message>
    <message>
        <source>Using the database&apos;s settings: mapper %1, PRG %2, CHR %3, mirroring %4, RAM %5.</source>
        <translation>データベースの設定を使います：マッパー %1、PRG %2、CHR %3、ミラーリング %4、RAM %5。</translation>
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
        <translation>[%1%2] %3%  %4 / %5  %6  残り %7</translation>
    </message>
    <message>
        <source>%1%: %2 of %3 bytes, %4, ETA %5</source>
        <translation>%1%：%2 / %3 バイト、%4、残り %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>iNES mapper number, 0 to %1.</source>
        <translation>iNES マッパー番号、0 から %1。</translation>
    </message>
    <message>
        <source>PRG size in KB: %1.</source>
        <translation>PRG サイズ（KB）：%1。</translation>
    </message>
    <message>
        <source>CHR size in KB: %1 (0 for CHR RAM).</source>
        <translation>CHR サイズ（KB）：%1（CHR RAM は 0）。</translation>
    </message>
    <message>
        <source>Save RAM size in KB: %1.</source>
        <translation>セーブ RAM サイズ（KB）：%1。</translation>
    </message>
    <message>
        <source>Enable old NES adapter support.</source>
        <translation>旧型 NES アダプターに対応する。</translation>
    </message>
    <message>
        <source>dump the cartridge afterwards and compare it with FILE.</source>
        <translation>その後カートリッジを吸い出して FILE と比べる。</translation>
    </message>
    <message>
        <source>write even when the save RAM reads the way a cartridge without one does.</source>
        <translation>セーブ RAM がないカートリッジと同じ読み出し結果でも書き込む。</translation>
    </message>
    <message>
        <source>read the cartridge N times (1 or 2); reads that differ fail the dump.</source>
        <translation>カートリッジを N 回（1 か 2）読む。読み出しが異なれば吸い出しは失敗。</translation>
    </message>
    <message>
        <source>Use DIR as the reader&apos;s drive instead of looking for it.</source>
        <translation>リーダーを探さずに DIR をリーダーのドライブとして使う。</translation>
    </message>
    <message>
        <source>The mapper script folder (default: &quot;mapper&quot; beside the program).</source>
        <translation>マッパースクリプトのフォルダー（既定：プログラムの横の &quot;mapper&quot;）。</translation>
    </message>
    <message>
        <source>Dumps, flashes and backs up Famicom/NES cartridges through the USB reader.</source>
        <translation>USB リーダーで Famicom/NES カートリッジを吸い出し、書き込み、バックアップします。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド：</translation>
    </message>
    <message>
        <source>Every command takes --drive-root and --scripts, also one that has no use for them,
so that one alias serves them all.</source>
        <translation>どのコマンドも --drive-root と --scripts を受け付けます（使わないコマンドでも）。
そのため 1 つのエイリアスですべてに使えます。</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the job failed, 2 usage error, 3 no reader found.</source>
        <translation>終了ステータス：0 成功、1 処理失敗、2 使い方の誤り、3 リーダーなし。</translation>
    </message>
    <message>
        <source>--mapper wants a number from 0 to %1</source>
        <translation>--mapper には 0 から %1 の数を指定してください</translation>
    </message>
    <message>
        <source>--mirroring wants %1</source>
        <translation>--mirroring には %1 を指定してください</translation>
    </message>
    <message>
        <source>--prg wants %1 (KB)</source>
        <translation>--prg には %1（KB）を指定してください</translation>
    </message>
    <message>
        <source>--chr wants %1 (KB)</source>
        <translation>--chr には %1（KB）を指定してください</translation>
    </message>
    <message>
        <source>--ram wants %1 (KB)</source>
        <translation>--ram には %1（KB）を指定してください</translation>
    </message>
    <message>
        <source>The image or save file.</source>
        <translation>イメージまたはセーブファイル。</translation>
    </message>
    <message>
        <source>no command given (%1; see --help)</source>
        <translation>コマンドがありません（%1。--help を参照）</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (%2; see --help)</source>
        <translation>不明なコマンド &quot;%1&quot;（%2。--help を参照）</translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation>--%1 は %2 のオプションです</translation>
    </message>
    <message>
        <source>--passes wants 1 or 2</source>
        <translation>--passes には 1 か 2 を指定してください</translation>
    </message>
    <message>
        <source>identify from what the cartridge shows at power-on alone, trying no board (nothing is written).</source>
        <translation>電源投入時の内容だけで識別し、基板は試しません（何も書き込みません）。</translation>
    </message>
    <message>
        <source>let identification try boards whose scripts write below $8000 (MMC5, $6000 latches), where a battery save lives.</source>
        <translation>スクリプトがバッテリーセーブのある $8000 未満に書き込む基板（MMC5、$6000 ラッチ）も識別で試します。</translation>
    </message>
    <message>
        <source>The dump&apos;s header: ines (the default) or nes2, which gives a known good dump the catalogue&apos;s own NES 2.0 header.</source>
        <translation>吸い出したファイルのヘッダー：ines（既定）または nes2。nes2 では既知の正しいダンプにカタログ自身の NES 2.0 ヘッダーを付けます。</translation>
    </message>
    <message>
        <source>--header wants ines or nes2</source>
        <translation>--header には ines か nes2 を指定してください</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>the mounted removable drives and whether the reader answers on one</source>
        <translation>マウントされたリムーバブルドライブと、そのどれかでリーダーが応答するか</translation>
    </message>
    <message>
        <source>identify the cartridge</source>
        <translation>カートリッジを識別する</translation>
    </message>
    <message>
        <source>dump the cartridge into an iNES image (sizes from the database
unless --prg/--chr are given)</source>
        <translation>カートリッジを iNES イメージに吸い出す（--prg/--chr がなければ
容量はデータベースから）</translation>
    </message>
    <message>
        <source>save the cartridge&apos;s save RAM into FILE</source>
        <translation>カートリッジのセーブ RAM を FILE に保存する</translation>
    </message>
    <message>
        <source>write FILE into the cartridge&apos;s save RAM, unless that reads the way a
cartridge without save RAM does (--force writes all the same)</source>
        <translation>FILE をカートリッジのセーブ RAM に書き込む（セーブ RAM のない
カートリッジと同じ読み出し結果なら書かない。--force で書く）</translation>
    </message>
    <message>
        <source>write an iNES image onto a flash cartridge (--verify reads it back)</source>
        <translation>iNES イメージをフラッシュカートリッジに書き込む（--verify で読み返す）</translation>
    </message>
    <message>
        <source>the cartridges &quot;Info&quot; learned from verified dumps</source>
        <translation>&quot;Info&quot; が検証済みの吸い出しから覚えたカートリッジ</translation>
    </message>
    <message>
        <source>write the learned cartridges into FILE (- for standard output)</source>
        <translation>覚えたカートリッジを FILE に書き出す（- は標準出力）</translation>
    </message>
    <message>
        <source>learn the cartridges in FILE, as db export writes it (- for standard
input)</source>
        <translation>db export が書く形式の FILE のカートリッジを覚える（- は標準
入力）</translation>
    </message>
</context>
<context>
    <name>DumpCheck</name>
    <message>
        <source>Info will know this cartridge from now on.</source>
        <translation>今後「情報」はこのカートリッジを識別できます。</translation>
    </message>
    <message>
        <source>Info could not learn this cartridge: %1</source>
        <translation>「情報」はこのカートリッジを学習できませんでした: %1</translation>
    </message>
    <message>
        <source>The PRG matches a known good dump of %1, but the CHR matches none: the contacts may be dirty or the CHR size wrong.</source>
        <translation>PRGは %1 の既知の正常なダンプと一致しますが、CHRはどれとも一致しません。端子の汚れか、CHRサイズの設定違いの可能性があります。</translation>
    </message>
    <message>
        <source>No known good dump has these CRCs: the contacts may be dirty or the settings wrong.</source>
        <translation>このCRCを持つ既知の正常なダンプはありません。端子の汚れか、設定違いの可能性があります。</translation>
    </message>
    <message>
        <source>the cartridge could not be read as Info reads it</source>
        <translation>「情報」と同じ方法でカートリッジを読み出せませんでした</translation>
    </message>
    <message>
        <source>Clean the contacts and dump again; cartovex-cli dump --passes 2 keeps a dump only when two reads agree.</source>
        <translation>端子を掃除してからもう一度吸い出してください。cartovex-cli dump --passes 2 は2回の読み出しが一致したときだけ結果を残します。</translation>
    </message>
    <message>
        <source>This dump matches the known good dump of %1.</source>
        <translation>この吸い出しは %1 の既知の正しいダンプと一致します。</translation>
    </message>
    <message>
        <source>The database has no cartridge of mapper %1 with these sizes, so this dump cannot be checked against a known good one.</source>
        <translation>データベースにはマッパー %1 でこの容量のカートリッジがないため、この吸い出しを既知の正しいダンプと照合できません。</translation>
    </message>
</context>
<context>
    <name>EraseWait</name>
    <message>
        <source>Erasing... %1 s</source>
        <translation>消去中... %1 秒</translation>
    </message>
</context>
<context>
    <name>FamicomThread</name>
    <message>
        <source>Can not open FC Vedori.</source>
        <translation>FC Vedori を開けません。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>デバイスの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>Load file failed.</source>
        <translation>ファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Not enough memory for the job.</source>
        <translation>この処理に必要なメモリが足りません。</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>ROMファイルの長さが不正です。</translation>
    </message>
    <message>
        <source>Unknow operate.</source>
        <translation>不明な操作です。</translation>
    </message>
    <message>
        <source>The script read %1 bytes of save RAM, %2 expected; no file written.</source>
        <translation>スクリプトが読み出したセーブRAMは %1 バイトで、%2 バイト必要です。ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>The script read %1 bytes of PRG, %2 expected; no file written.</source>
        <translation>スクリプトが読み出したPRGは %1 バイトで、%2 バイト必要です。ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>The script read %1 bytes of CHR, %2 expected; no file written.</source>
        <translation>スクリプトが読み出したCHRは %1 バイトで、%2 バイト必要です。ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>Save file error.</source>
        <translation>ファイルの保存に失敗しました。</translation>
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
        <translation>CHRの吸い出しが完了しました。</translation>
    </message>
    <message>
        <source>Dump PRG finish.</source>
        <translation>PRGの吸い出しが完了しました。</translation>
    </message>
    <message>
        <source>Erase CHR finish.</source>
        <translation>CHRの消去が完了しました。</translation>
    </message>
    <message>
        <source>Erase PRG finish.</source>
        <translation>PRGの消去が完了しました。</translation>
    </message>
    <message>
        <source>Flash CHR finish.</source>
        <translation>CHRの書き込みが完了しました。</translation>
    </message>
    <message>
        <source>Flash PRG finish.</source>
        <translation>PRGの書き込みが完了しました。</translation>
    </message>
    <message>
        <source>SRAM read finish.</source>
        <translation>SRAMの読み出しが完了しました。</translation>
    </message>
    <message>
        <source>SRAM write finish.</source>
        <translation>SRAMへの書き込みが完了しました。</translation>
    </message>
    <message>
        <source>Start dump CHR...</source>
        <translation>CHRの吸い出しを開始します...</translation>
    </message>
    <message>
        <source>Start dump PRG...</source>
        <translation>PRGの吸い出しを開始します...</translation>
    </message>
    <message>
        <source>Start erase CHR...</source>
        <translation>CHRの消去を開始します...</translation>
    </message>
    <message>
        <source>Start erase PRG...</source>
        <translation>PRGの消去を開始します...</translation>
    </message>
    <message>
        <source>Start flash CHR...</source>
        <translation>CHRの書き込みを開始します...</translation>
    </message>
    <message>
        <source>Start flash PRG...</source>
        <translation>PRGの書き込みを開始します...</translation>
    </message>
    <message>
        <source>Start read SRAM...</source>
        <translation>SRAMの読み出しを開始します...</translation>
    </message>
    <message>
        <source>Start write SRAM...</source>
        <translation>SRAMへの書き込みを開始します...</translation>
    </message>
    <message>
        <source>dump core script error
</source>
        <translation>マッパースクリプトでエラーが発生しました
</translation>
    </message>
    <message>
        <source>The reader is busy with another program; try again when its job has ended.</source>
        <translation>リーダーは他のプログラムが使用中です。そのジョブが終わってから再試行してください。</translation>
    </message>
    <message>
        <source>The job was cancelled; no file was written.</source>
        <translation>ジョブはキャンセルされました。ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>The job was cancelled; the cartridge holds only part of the data.</source>
        <translation>ジョブはキャンセルされました。カートリッジにはデータの一部しかありません。</translation>
    </message>
    <message>
        <source>The reader was disconnected or replaced during the job; no file was written.</source>
        <translation>ジョブの途中でリーダーが切断されたか別のものに替わりました。ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>The reader was disconnected or replaced during the job; the cartridge may hold only part of the data.</source>
        <translation>ジョブの途中でリーダーが切断されたか別のものに替わりました。カートリッジにはデータの一部しかない可能性があります。</translation>
    </message>
    <message>
        <source>The script wrote %1 bytes of save RAM, %2 expected.</source>
        <translation>スクリプトはセーブ RAM を %1 バイト書き込みました（期待値 %2 バイト）。</translation>
    </message>
    <message>
        <source>The script flashed %1 bytes of PRG, %2 expected.</source>
        <translation>スクリプトは PRG を %1 バイト書き込みました（期待値 %2 バイト）。</translation>
    </message>
    <message>
        <source>The script flashed %1 bytes of CHR, %2 expected.</source>
        <translation>スクリプトは CHR を %1 バイト書き込みました（期待値 %2 バイト）。</translation>
    </message>
    <message>
        <source>The reader did not answer during the erase wait.</source>
        <translation>消去待ちの間にリーダーが応答しませんでした。</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>ファイル名が指定されていません。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 は存在しません。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is larger than any image or save a cartridge holds.</source>
        <translation>%1 はカートリッジが持てるどのイメージやセーブよりも大きいです。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 を読み込めません。</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 は読み取り専用です。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation>フォルダー %1 に書き込めません。</translation>
    </message>
    <message>
        <source>This board cannot be flashed: its mapper script has no erase or flash entry point.</source>
        <translation>このカートリッジは書き込めません：マッパースクリプトに消去または書き込みのエントリポイントがありません。</translation>
    </message>
    <message>
        <source>The script nests brackets deeper than %1 levels.</source>
        <translation>スクリプトの括弧の入れ子が %1 段を超えています。</translation>
    </message>
    <message>
        <source>The script engine stopped on a fault in the script.</source>
        <translation>スクリプトの不具合によりスクリプトエンジンが停止しました。</translation>
    </message>
    <message>
        <source>The script ran for %1 seconds without using the reader and was stopped.</source>
        <translation>スクリプトが %1 秒間リーダーを使わずに動き続けたため停止しました。</translation>
    </message>
    <message>
        <source>The job was cancelled; the script was stopped.</source>
        <translation>ジョブが取り消されたため、スクリプトを停止しました。</translation>
    </message>
    <message>
        <source>The script asked for more than %1 MB of memory and was stopped.</source>
        <translation>スクリプトが %1 MB を超えるメモリを要求したため停止しました。</translation>
    </message>
    <message>
        <source>The script calls deeper than %1 levels and was stopped.</source>
        <translation>スクリプトの呼び出しが %1 段を超えたため停止しました。</translation>
    </message>
    <message>
        <source>The reader could not be locked against other programs, so it was left untouched; check that its folder can be read.</source>
        <translation>リーダーを他のプログラムから保護するロックを取得できなかったため、リーダーには触れていません。そのフォルダーが読めるか確認してください。</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2); the earlier file is kept.</source>
        <translation>%1 に書き込めません（%2）。以前のファイルはそのまま残しています。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>%1 was written, but its folder could not be synced: %2.</source>
        <translation>%1 は書き込みましたが、そのフォルダーをディスクに同期できませんでした: %2。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be entered: %2.</source>
        <translation>フォルダー %1 に入れません: %2。</translation>
    </message>
    <message>
        <source>%1 leads through too many symbolic links, or a loop of them.</source>
        <translation>%1 はシンボリックリンクが多すぎるか、ループしています。</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user in a folder anyone may write to; it is not followed.</source>
        <translation>%1 は誰でも書き込めるフォルダーにある他のユーザーのシンボリックリンクです。たどりません。</translation>
    </message>
    <message>
        <source>This system cannot confine the mapper script to its folder and the reader (%1); it runs with all of the program&apos;s rights.</source>
        <translation>このシステムではマッパースクリプトをそのフォルダーとリーダーだけに制限できません（%1）。スクリプトはプログラムのすべての権限で動きます。</translation>
    </message>
    <message>
        <source>The mapper script could not be confined to its folder and the reader (%1); it was not run.</source>
        <translation>マッパースクリプトをそのフォルダーとリーダーだけに制限できませんでした（%1）。スクリプトは実行していません。</translation>
    </message>
    <message>
        <source>The script wrote more than %1 MB to the log and was stopped.</source>
        <translation>スクリプトがログに %1 MB を超えて書き込んだため停止しました。</translation>
    </message>
    <message>
        <source>The file holds %1 bytes where the job needs %2; check the sizes in the settings.</source>
        <translation>ファイルは %1 バイトですが、この処理には %2 バイト必要です。設定の容量を確認してください。</translation>
    </message>
    <message>
        <source>The script read %1 bytes of save RAM, %2 expected; nothing was written.</source>
        <translation>スクリプトが読み出したセーブ RAM は %1 バイトで、%2 バイトのはずでした。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The save RAM reads the way a cartridge without one does (one value throughout, or open bus); nothing was written.</source>
        <translation>セーブ RAM の読み出し結果が、セーブ RAM のないカートリッジと同じです（すべて同じ値、またはオープンバス）。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The job was cancelled; nothing was written to the cartridge.</source>
        <translation>処理は取り消されました。カートリッジには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The reader was disconnected or replaced during the job; nothing was written to the cartridge.</source>
        <translation>処理中にリーダーが取り外されたか交換されました。カートリッジには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The reader stopped answering; unplug it and plug it in again, then press Info.</source>
        <translation>リーダーが応答しなくなりました。抜いて差し直してから Info を押してください。</translation>
    </message>
    <message>
        <source>The script host %1 is missing beside the program; install the program again.</source>
        <translation>プログラムの横にスクリプトホスト %1 がありません。プログラムをインストールし直してください。</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateTab</name>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Press &quot;Update Firmware&quot; to update firmware.</source>
        <translation>「ファームウェア更新」を押すとファームウェアを更新します。</translation>
    </message>
    <message>
        <source>Starting update firmware , pelase wait...</source>
        <translation>ファームウェアの更新を開始します。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作に失敗しました。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功しました！</translation>
    </message>
</context>
<context>
    <name>LearnedDatabase</name>
    <message>
        <source>the line is not valid UTF-8</source>
        <translation>行が正しいUTF-8ではありません</translation>
    </message>
    <message>
        <source>expected 9 or 10 tab-separated fields, found %1</source>
        <translation>タブ区切りの項目は9個か10個のはずですが、%1 個あります</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>タイトルが空です</translation>
    </message>
    <message>
        <source>the title holds a control character</source>
        <translation>タイトルに制御文字が含まれています</translation>
    </message>
    <message>
        <source>%1 is not a decimal number: &quot;%2&quot;</source>
        <translation>%1 が10進数ではありません: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is not 8 hex digits: &quot;%2&quot;</source>
        <translation>%1 が8桁の16進数ではありません: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is out of range: %2</source>
        <translation>%1 が範囲外です: %2</translation>
    </message>
    <message>
        <source>no known good dump has PRG CRC %1 and CHR CRC %2 with these sizes</source>
        <translation>PRG CRC %1、CHR CRC %2 でこのサイズの既知の正常なダンプはありません</translation>
    </message>
    <message>
        <source>no application-data folder is known</source>
        <translation>アプリケーションデータのフォルダーが見つかりません</translation>
    </message>
    <message>
        <source>key %1 is already known as &quot;%2&quot;</source>
        <translation>キー %1 は &quot;%2&quot; として登録済みです</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>the learned cartridges would pass %1 MB</source>
        <translation>学習済みカートリッジが %1 MB を超えてしまいます</translation>
    </message>
    <message>
        <source>The learned cartridges in %1 are not used: %2</source>
        <translation>%1 の学習済みカートリッジは使用しません: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of %1 could not be read and are not used; they stay in the file as they are (cartovex-cli db list names them).</source>
        <translation>
            <numerusform>%1 の %n 行は読めないため使用しません。ファイルにはそのまま残しています（cartovex-cli db list で一覧できます）。</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>cannot open the lock file %1: %2</source>
        <translation>ロックファイル %1 を開けません: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is not a regular file</source>
        <translation>ロックファイル %1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>%1 をロックできません: %2</translation>
    </message>
    <message>
        <source>another program is changing the learned cartridges and did not finish in time; try again when it is done</source>
        <translation>別のプログラムが学習済みカートリッジを変更中で、時間内に終わりませんでした。終わってから再試行してください</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>行が %1 バイトを超えています</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>%1 MB を超えています</translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>ROM吸い出し</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation>セーブ読み出し</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation>セーブ書き込み</translation>
    </message>
    <message>
        <source>Show cartridge information!</source>
        <translation>カートリッジの情報を表示します！</translation>
    </message>
    <message>
        <source>Dump ROM from cartridge!</source>
        <translation>カートリッジからROMを吸い出します！</translation>
    </message>
    <message>
        <source>Read SRAM from cartridge!</source>
        <translation>カートリッジからSRAMのセーブデータを読み出します！</translation>
    </message>
    <message>
        <source>Flash ROM to a writeable cartridge!</source>
        <translation>書き換え可能なカートリッジにROMを書き込みます！</translation>
    </message>
    <message>
        <source>Write SRAM to cartridge!</source>
        <translation>カートリッジのSRAMにセーブデータを書き込みます！</translation>
    </message>
    <message>
        <source>Velkor Driver Series for FC/NES 3.0 started.</source>
        <translation>Velkor FC/NES ドライバーシリーズ 3.0 を起動しました。</translation>
    </message>
    <message>
        <source>Can not open FC Vedori.</source>
        <translation>FC Vedori を開けません。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>デバイスの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>Read cartridge error.</source>
        <translation>カートリッジの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>The cassette is unstable, try to re-plug.</source>
        <translation>カートリッジの読み取りが不安定です。差し直してください。</translation>
    </message>
    <message>
        <source>Find black Cartridge.</source>
        <translation>空のカートリッジを検出しました。</translation>
    </message>
    <message>
        <source>Also maybe it&apos;s broken or not insert a cartrigde.</source>
        <translation>カートリッジが壊れているか、挿入されていない可能性もあります。</translation>
    </message>
    <message>
        <source>Cartridge information is not in built-in database.</source>
        <translation>内蔵データベースにこのカートリッジの情報がありません。</translation>
    </message>
    <message>
        <source>Try manual-setting and dump.</source>
        <translation>手動で設定してから吸い出してみてください。</translation>
    </message>
    <message>
        <source>Debug information: </source>
        <translation>デバッグ情報：</translation>
    </message>
    <message>
        <source><byte value="xd"/>
--Cartridge information--</source>
        <translation><byte value="xd"/>
--カートリッジ情報--</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>タイトル：</translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>説明：</translation>
    </message>
    <message>
        <source>Publisher: </source>
        <translation>発売元：</translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>発売日：</translation>
    </message>
    <message>
        <source>PRG Size: </source>
        <translation>PRGサイズ：</translation>
    </message>
    <message>
        <source>CHR Size: </source>
        <translation>CHRサイズ：</translation>
    </message>
    <message>
        <source>Read ROM to...</source>
        <translation>ROMの保存先...</translation>
    </message>
    <message>
        <source>FC/NES Rom (*.nes)</source>
        <translation>FC/NES ROM (*.nes)</translation>
    </message>
    <message>
        <source>Reading data from ROM to file:</source>
        <translation>ROMのデータをファイルに読み出しています：</translation>
    </message>
    <message>
        <source>Read SRAM to...</source>
        <translation>SRAMの保存先...</translation>
    </message>
    <message>
        <source>FC/NES Save (*.sav)</source>
        <translation>FC/NES セーブデータ (*.sav)</translation>
    </message>
    <message>
        <source>Reading save to file:</source>
        <translation>セーブデータをファイルに読み出しています：</translation>
    </message>
    <message>
        <source>Get ROM File.</source>
        <translation>ROMファイルを選択</translation>
    </message>
    <message>
        <source>FC/NES ROM Files (*.nes)</source>
        <translation>FC/NES ROMファイル (*.nes)</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>ROMファイルの長さが不正です。</translation>
    </message>
    <message>
        <source>ROM File format not suppor.</source>
        <translation>このROMファイル形式には対応していません。</translation>
    </message>
    <message>
        <source>Writing rom to cartridge from file:</source>
        <translation>ファイルからカートリッジにROMを書き込んでいます：</translation>
    </message>
    <message>
        <source>Get Save File.</source>
        <translation>セーブファイルを選択</translation>
    </message>
    <message>
        <source>FC/NES Save Files (*.sav)</source>
        <translation>FC/NES セーブファイル (*.sav)</translation>
    </message>
    <message>
        <source>Writing save to cartridge from file:</source>
        <translation>ファイルからカートリッジにセーブデータを書き込んでいます：</translation>
    </message>
    <message>
        <source>Not exists script file :</source>
        <translation>スクリプトファイルがありません：</translation>
    </message>
    <message>
        <source>Please set ram size.</source>
        <translation>RAMサイズを設定してください。</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作に失敗しました。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功しました！</translation>
    </message>
    <message>
        <source>The reader is busy with another program; try again when its job has ended.</source>
        <translation>リーダーは他のプログラムが使用中です。そのジョブが終わってから再試行してください。</translation>
    </message>
    <message>
        <source>The reader was disconnected or replaced; press Info to find it again.</source>
        <translation>リーダーが切断されたか別のものに替わりました。「Info」を押して探し直してください。</translation>
    </message>
    <message>
        <source>The reader could not be locked against other programs, so it was left untouched; check that its folder can be read.</source>
        <translation>リーダーを他のプログラムから保護するロックを取得できなかったため、リーダーには触れていません。そのフォルダーが読めるか確認してください。</translation>
    </message>
    <message>
        <source>The settings are back at their start values; set the mapper and sizes for this cartridge before you dump.</source>
        <translation>設定は初期値に戻りました。吸い出す前に、このカートリッジのマッパーとサイズを設定してください。</translation>
    </message>
    <message>
        <source>Check that the reader is plugged in and shows up as a removable drive, then try again.</source>
        <translation>リーダーが接続され、リムーバブルドライブとして表示されていることを確認してから、もう一度試してください。</translation>
    </message>
    <message>
        <source>Every byte read as $FF, as from an empty slot or an erased flash cartridge: seat the cartridge firmly and try again.</source>
        <translation>すべてのバイトが $FF と読めました（空のスロットや消去済みのフラッシュカートリッジと同じ）。カートリッジをしっかり差し込んでもう一度試してください。</translation>
    </message>
    <message>
        <source>That is the CRC-32 of CPU $E000-$FFFF, the key by which the database knows a cartridge; give it when you report this cartridge.</source>
        <translation>これは CPU $E000-$FFFF の CRC-32 で、データベースがカートリッジを識別するキーです。このカートリッジを報告するときに添えてください。</translation>
    </message>
    <message>
        <source>Only iNES images can be flashed: .nes files whose first bytes are &quot;NES&quot; and $1A.</source>
        <translation>書き込めるのは iNES イメージだけです：先頭が &quot;NES&quot; と $1A の .nes ファイル。</translation>
    </message>
    <message>
        <source>This cartridge may have no save RAM: it reads the way a cartridge without one does (one value throughout, or open bus), though a cleared save reads so too. Write anyway?</source>
        <translation>このカートリッジにはセーブ RAM がないかもしれません。セーブ RAM のないカートリッジと同じ読み出し結果です（すべて同じ値、またはオープンバス）。ただし、消去されたセーブも同じように読めます。それでも書き込みますか？</translation>
    </message>
    <message>
        <source>Info was cancelled; the settings were left as they were.</source>
        <translation>Info は取り消されました。設定はそのままです。</translation>
    </message>
    <message>
        <source>Its power-on view matches no title in the database, and no board was tried.</source>
        <translation>電源投入時の内容はデータベースのどのタイトルとも一致せず、基板は一つも試していません。</translation>
    </message>
    <message>
        <source>Tried only in part, as their scripts also write below $8000: mapper %1. Allow writes below $8000 for this cartridge to try them fully.</source>
        <translation>スクリプトが $8000 未満にも書き込むため、一部しか試せなかった基板：mapper %1。このカートリッジで $8000 未満への書き込みを許可すると完全に試せます。</translation>
    </message>
    <message>
        <source>Found by the CRC-32 of what the cartridge shows at power-on, without a write.</source>
        <translation>電源投入時に見える内容の CRC-32 で見つけました。書き込みは一切していません。</translation>
    </message>
    <message>
        <source>Found by dumping it as mapper %1 and matching the CRC-32s in the database.</source>
        <translation>mapper %1 として読み出し、データベースの CRC-32 と照合して見つけました。</translation>
    </message>
    <message>
        <source>This is a check, not a backup: nothing was saved before the trial. Set the mapper yourself and read the save with Read RAM before anything else.</source>
        <translation>これは確認であってバックアップではありません：試す前に何も保存していません。mapper を自分で設定し、まず Read RAM でセーブを読み出してください。</translation>
    </message>
    <message>
        <source>Reader connected at %1 (%2).</source>
        <translation>リーダーが接続されました：%1（%2）。</translation>
    </message>
    <message>
        <source>Reader at %1 (%2) disconnected.</source>
        <translation>%1（%2）のリーダーが切断されました。</translation>
    </message>
    <message>
        <source>Boards tried, by mapper: %1. None gave the CRC-32s of a title in the database.</source>
        <translation>試した基板（mapper 別）：%1。どれもデータベースのタイトルの CRC-32 になりませんでした。</translation>
    </message>
    <message>
        <source>Info stopped: trying mapper %1 changed %2 of the 8192 bytes that $6000-$7FFF reads, where a battery save lives.</source>
        <translation>Info を中止しました：mapper %1 を試したところ、バッテリーセーブのある $6000-$7FFF で読み出される 8192 バイトのうち %2 バイトが変わりました。</translation>
    </message>
    <message>
        <source>Its CHR was not checked: this board switches it by writes below $8000, which Info does not do unless it is allowed for this cartridge. The dump&apos;s verdict checks it.</source>
        <translation>CHR は確認していません：この基板は $8000 未満への書き込みで CHR を切り替えますが、このカートリッジで許可しない限り Info はそうしません。吸い出し後の判定で確認されます。</translation>
    </message>
    <message>
        <source>The image&apos;s NES 2.0 header names a mapper above 255, for which there is no script.</source>
        <translation>イメージの NES 2.0 ヘッダーは 255 を超える mapper を指定しており、そのスクリプトはありません。</translation>
    </message>
</context>
<context>
    <name>SaveRamCheck</name>
    <message>
        <source>This save reads the way a cartridge without save RAM does (one value throughout, or open bus): check that this cartridge has a battery save before you rely on the file.</source>
        <translation>このセーブはセーブ RAM のないカートリッジと同じ読み出し結果です（すべて同じ値、またはオープンバス）。このファイルを当てにする前に、カートリッジに電池バックアップがあるか確認してください。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>MMC TYPE:</source>
        <translation>MMCタイプ：</translation>
    </message>
    <message>
        <source>MIR TYPE:</source>
        <translation>ミラーリング：</translation>
    </message>
    <message>
        <source>PRG SIZE:</source>
        <translation>PRGサイズ：</translation>
    </message>
    <message>
        <source>CHR SIZE:</source>
        <translation>CHRサイズ：</translation>
    </message>
    <message>
        <source>RAM SIZE:</source>
        <translation>RAMサイズ：</translation>
    </message>
    <message>
        <source>Enable old NES adapter support</source>
        <translation>旧型NESアダプターに対応する</translation>
    </message>
    <message>
        <source>Has a mapper script</source>
        <translation>マッパースクリプトあり</translation>
    </message>
    <message>
        <source>No mapper script yet</source>
        <translation>マッパースクリプトはまだありません</translation>
    </message>
    <message>
        <source>Info may write below $8000 (this cartridge)</source>
        <translation>Info が $8000 未満に書き込むのを許可（このカートリッジのみ）</translation>
    </message>
    <message>
        <source>Boards such as MMC5 and the $6000 latches are only told apart by writes to $4020-$7FFF, where a battery save may live. Off, Info tries them only as far as writes above $8000 go.</source>
        <translation>MMC5 や $6000 ラッチなどの基板は、バッテリーセーブがあり得る $4020-$7FFF への書き込みでしか見分けられません。オフのとき、Info は $8000 以上への書き込みだけで試します。</translation>
    </message>
    <message>
        <source>NES 2.0 header</source>
        <translation>NES 2.0 ヘッダー</translation>
    </message>
    <message>
        <source>A dump that matches a known good dump gets the catalogue&apos;s own NES 2.0 header, so that the file is the catalogue&apos;s; any other dump gets one from these settings, the RAM size as battery-backed save RAM. Off: the plain iNES header.</source>
        <translation>既知の正しいダンプと一致したダンプにはカタログ自身の NES 2.0 ヘッダーを付け、ファイルをカタログのものと同一にします。それ以外のダンプにはこの設定からヘッダーを作り、RAM サイズをバッテリーバックアップのセーブ RAM とします。オフ：通常の iNES ヘッダー。</translation>
    </message>
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Velkor Cartridge Driver/Vedori</source>
        <translation>Velkor カートリッジドライバー/Vedori</translation>
    </message>
    <message>
        <source>* Qt </source>
        <translation>* Qt </translation>
    </message>
    <message>
        <source> - Copyright (C) The Qt Company Ltd. and other contributors
  Used under the GNU Lesser General Public License version 3.</source>
        <translation> - Copyright (C) The Qt Company Ltd. およびその他の貢献者
  GNU 劣等一般公衆利用許諾書 第3版に基づいて使用しています。</translation>
    </message>
    <message>
        <source>FC Cartridge Vedori</source>
        <translation>FC カートリッジ Vedori</translation>
    </message>
    <message>
        <source>Web site: </source>
        <translation>ウェブサイト：</translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>メール：</translation>
    </message>
    <message>
        <source>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</source>
        <translation>このプログラムとデバイス（あわせて「セット」）でできること：
- 所有しているカートリッジのゲームをバックアップし、PCで遊ぶ
- カートリッジとPCの間でセーブデータを転送する
- 自作のゲームを実機で直接テストする 
  （書き換え可能なカートリッジが必要です）。
</translation>
    </message>
    <message>
        <source>* Squirrel 3.1 stable - Copyright (C) 2003-2016 Alberto Demichelis
  Released under the MIT license.

</source>
        <translation>* Squirrel 3.1 安定版 - Copyright (C) 2003-2016 Alberto Demichelis
  MITライセンスで公開されています。

</translation>
    </message>
    <message>
        <source>Copyright (C) the Cartovex developers. All rights reserved.</source>
        <translation>Copyright (C) Cartovex 開発者。無断転載を禁じます。</translation>
    </message>
    <message>
        <source>not set for this build</source>
        <translation>このビルドでは未設定</translation>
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
        <translation>アップデート</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>A job is running. Closing cancels it; a cartridge being flashed or a save being written to it is left incomplete, and a file being read is not written. Close anyway?</source>
        <translation>ジョブを実行中です。閉じるとジョブは取り消されます。書き込み中のカートリッジやセーブデータは不完全なまま残り、読み出し中のファイルは保存されません。それでも閉じますか？</translation>
    </message>
    <message>
        <source>Cartovex 3.0 build - </source>
        <translation>Cartovex 3.0 ビルド - </translation>
    </message>
</context>
<context>
    <name>TwoPassDump</name>
    <message>
        <source>Cannot make a temporary folder for the reads.</source>
        <translation>読み出し用の一時フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Read %1 of %2.</source>
        <translation>読み出し %1 / %2 回目。</translation>
    </message>
    <message>
        <source>The two reads differ; no file written.</source>
        <translation>2回の読み出し結果が異なります。ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>%1: the two reads agree.</source>
        <translation>%1: 2回の読み出しは一致しています。</translation>
    </message>
    <message>
        <source>%1: first difference at offset 0x%2.</source>
        <translation>%1: 最初の相違はオフセット 0x%2 です。</translation>
    </message>
    <message>
        <source>A contact may be flaky, or the mapper script may not drive this board right.</source>
        <translation>端子の接触が不安定か、マッパースクリプトがこの基板を正しく扱えていない可能性があります。</translation>
    </message>
</context>
<context>
    <name>UpdateThread</name>
    <message>
        <source>Update firmware successful.</source>
        <translation>ファームウェアの更新に成功しました。</translation>
    </message>
</context>
</TS>
