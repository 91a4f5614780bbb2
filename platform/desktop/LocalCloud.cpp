#include "desktop/LocalCloud.h"

#include "desktop/Panel.h"
#include "engine/SaveFile.h"
#include "foundation/Callbacks.h"
#include "foundation/Keys.h"

namespace kickvolt {

namespace {

constexpr Translated Title{"백업", "バックアップ", "Backup"};

constexpr Translated Question{"이 버전에는 클라우드가 없습니다.\n"
                              "저장: 진행 상황의 사본을 이 컴퓨터에 보관합니다.\n"
                              "불러오기: 현재 진행 상황을 그 사본으로 바꿉니다.",
                              "このバージョンにクラウドはありません。\n"
                              "セーブ: 進行状況のコピーをこのパソコンに残します。\n"
                              "ロード: 今の進行状況をそのコピーで置き換えます。",
                              "There is no cloud here.\n"
                              "Save keeps a copy of your progress on this computer.\n"
                              "Load replaces your progress with that copy."};

constexpr Translated NotSaved{"사본을 저장하지 못했습니다.\n디스크가 가득 찼거나 읽기 전용일 수 있습니다.",
                              "コピーをセーブできませんでした。\nディスクがいっぱいか、読み取り専用のようです。",
                              "The copy could not be saved.\nThe disk may be full or read-only."};

constexpr Translated NotLoaded{"저장된 사본이 없거나 손상되었습니다.\n진행 상황은 그대로입니다.",
                               "コピーがないか、壊れています。\n進行状況はそのままです。",
                               "There is no saved copy, or it is damaged.\nYour progress is unchanged."};

std::string snapshotIn(const std::string& dataFolder) {
    return dataFolder + "/snapshot.db";
}

void save(const std::string& dataFolder) {
    Store::Values progress = store().all();
    // It tells of this run of the program, not of the player's progress.
    progress.erase(std::string(keys::HomeButton.name));
    if (dataFolder.empty() || !writeSnapshot(snapshotIn(dataFolder), progress)) {
        showNotice(Title.text(), NotSaved.text());
    }
}

void load(const std::string& dataFolder) {
    auto progress = dataFolder.empty() ? std::nullopt : readSnapshot(snapshotIn(dataFolder));
    if (!progress) return showNotice(Title.text(), NotLoaded.text());
    store().replaceAll(std::move(*progress));
    store().commit();
    callbacks::CloudLoadEnd();
}

} // namespace

void askSaveOrLoad(const std::string& dataFolder) {
    showQuestion(Title.text(), Question.text(),
                 {cancelChoice(),
                  {{"불러오기", "ロード", "Load"}, OtherFace, [dataFolder] { load(dataFolder); }},
                  {{"저장", "セーブ", "Save"}, GoFace, [dataFolder] { save(dataFolder); }}});
}

} // namespace kickvolt
