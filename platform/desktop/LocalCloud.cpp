#include "desktop/LocalCloud.h"

#include "desktop/LocalRecords.h"
#include "desktop/Panel.h"
#include "engine/SaveFile.h"
#include "foundation/Callbacks.h"
#include "foundation/Keys.h"

namespace kickvolt {

namespace {

constexpr Translated Title{"백업", "バックアップ", "Backup"};

constexpr Translated Question{"이 버전에서는 클라우드 저장을 지원하지 않습니다.\n"
                              "저장: 진행 상황의 사본을 이 컴퓨터에 보관합니다.\n"
                              "불러오기: 현재 진행 상황을 저장해 둔 사본으로 바꿉니다.",
                              "このバージョンにはクラウド機能がありません。\n"
                              "セーブ: 進行状況のコピーをこのパソコンに残します。\n"
                              "ロード: 今の進行状況をそのコピーで置き換えます。",
                              "There is no cloud here.\n"
                              "Save keeps a copy of your progress on this computer.\n"
                              "Load replaces your progress with that copy."};

constexpr Translated NotSaved{
    "사본을 저장하지 못했습니다.\n디스크가 가득 찼거나 읽기 전용일 수 있습니다.",
    "コピーをセーブできませんでした。\nディスクがいっぱいか、読み取り専用になっている可能性があります。",
    "The copy could not be saved.\nThe disk may be full or read-only."};

constexpr Translated Saved{"사본을 저장했습니다.", "コピーをセーブしました。", "The copy has been saved."};

constexpr Translated NotLoaded{"저장된 사본이 없거나 손상되었습니다.\n진행 상황은 그대로입니다.",
                               "コピーがないか、壊れています。\n進行状況はそのままです。",
                               "There is no saved copy, or it is damaged.\nYour progress is unchanged."};

std::string snapshotIn(const std::string& dataFolder) {
    return dataFolder + "/snapshot.db";
}

/// What the snapshot keeps of `values`. `HomeButton` tells of this run of the program, not of the player, and the
/// records stay with the activity, as a service keeps its boards apart from a saved game.
Store::Values progressOf(Store::Values values) {
    std::erase_if(values,
                  [](const auto& entry) { return entry.first == keys::HomeButton.name || isRecord(entry.first); });
    return values;
}

void save(const std::string& dataFolder) {
    const bool saved = !dataFolder.empty() && writeSnapshot(snapshotIn(dataFolder), progressOf(store().all()));
    showNotice(Title.text(), saved ? Saved.text() : NotSaved.text());
}

void load(const std::string& dataFolder) {
    auto snapshot = dataFolder.empty() ? std::nullopt : readSnapshot(snapshotIn(dataFolder));
    if (!snapshot) return showNotice(Title.text(), NotLoaded.text());
    // A snapshot of an older version may still hold records: the ones in the store are those that count.
    Store::Values values = progressOf(std::move(*snapshot));
    for (const auto& [key, value] : store().all()) {
        if (isRecord(key)) values.insert_or_assign(key, value);
    }
    store().replaceAll(std::move(values));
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
