/*
 * Fetches one sheet tab in two ways: through the sheet access with the stored token, handing the
 * text to a callback, or from an export URL straight into a local file.
 */
#include "core/import/CSVDownloader.h"

#include "core/import/CommonContentSettings.h"
#include "foundation/sheets/GoogleApiSheetAccess.h"

namespace Inkvale {

Future<> CSVDownloader::ReadDataAsync(std::string googleSheedDocId, int gid,
                                      std::function<void(const std::string&)> callback) {
    const GoogleApiSheetResponce response = co_await GoogleApiSheetAccess::AccessGoogleSheet(
        CommonContentSettings::Instance().AccessToken(), googleSheedDocId, gid);
    if (response.IsSucceed() && callback) callback(response.SheetText());
}

Future<> CSVDownloader::DownloadDataAsync(std::string googleSheedDocId, std::filesystem::path saveDataPath, int gid,
                                          Callback<> callback) {
    // The end of a transfer may be noticed about this much late.
    constexpr int PollMilliseconds = 100;
    WebTransfer transfer({.url = GoogleApiSheetAccess::ExportUrl(googleSheedDocId, gid), .outputFile = saveDataPath});
    while (!transfer.IsDone()) co_await Delay(PollMilliseconds);
    const WebResult result = transfer.TakeResult();
    // Integer division keeps the first digit: 204 gives 2 and passes, 404 gives 4 and throws, and
    // a code of 0 throws too.
    if (result.responseCode / 100 != 2) {
        throw std::runtime_error(
            fmt::format("Tab {} was not downloaded: {} {}", gid, result.responseCode, result.error));
    }
    callback();
}

}  // namespace Inkvale
