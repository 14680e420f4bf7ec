// MMC3 (TxROM): the board code is shared with TxSROM (118) and TQROM (119).
local self = getstackinfos(1).src;
local folder = "";
for (local i = self.len() - 1; i >= 0; i -= 1) {
    if (self[i] == '/' || self[i] == '\\') {
        folder = self.slice(0, i + 1);
        break;
    }
}
dofile(folder + "family/mmc3.nut", true);
