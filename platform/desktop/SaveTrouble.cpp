/*
 * Reports a damaged or unwritable save twice, at once as a log line in English and later as a
 * message box in the player's language.
 */
#include "desktop/SaveTrouble.h"

#include "engine/Host.h"
#include "engine/Log.h"
#include "foundation/Language.h"

namespace kickvolt {

namespace {

constexpr Translated Title{"저장 파일", "セーブデータ", "Saved game"};

constexpr Translated WasDamaged{
    "저장 파일이 손상되어 게임을 처음부터 시작합니다.\n손상된 파일은 다음 이름으로 보관했습니다.\n%s",
    "セーブデータが壊れていたため、最初から始めます。\n壊れたファイルは次の名前で残してあります。\n%s",
    "Your saved game is damaged, so you start afresh.\nThe damaged file has been kept as\n%s"};

constexpr Translated CannotSave{
    "진행 상황을 저장할 수 없습니다.\n디스크가 가득 찼거나 읽기 전용일 수 있습니다.\n게임은 계속할 수 있습니다.",
    "進行状況をセーブできません。\n"
    "ディスクがいっぱいか、読み取り専用になっている可能性があります。\n"
    "ゲームはこのまま続けられます。",
    "Your progress cannot be saved.\nThe disk may be full or read-only.\nYou can still play on."};

} // namespace

void reportSaveTrouble(SaveTrouble trouble, const std::string& file) {
    std::string message;
    // For damage, `file` is the name under which the damaged copy is kept; otherwise it is the
    // file that could not be written.
    if (trouble == SaveTrouble::Damaged) {
        logError("the saved game is damaged: starting afresh, and keeping it as %s", file);
        // Shows the name without its folders. With no slash, npos + 1 wraps round to 0 and the
        // whole name stays.
        message = format(WasDamaged.text(), file.substr(file.rfind('/') + 1));
    } else {
        logError("cannot save to %s: the disk may be full or read-only", file);
        message = CannotSave.text();
    }
    // The store also commits before the canvas exists, and after the stage is cleared.
    post([message] { showMessage(Title.text(), message); });
}

} // namespace kickvolt
