"""The bundled what's-new page: the controls, and how to start each mode."""

from .kit import palette
from .kit.lettering import Words
from .kit.output import LANGUAGE_FOLDERS

PAGE = """<!DOCTYPE html>
<html lang="{language}"><head><meta charset="utf-8"><style>
body {{ margin: 0; padding: 4px 40px 20px; font-size: 15px; background: {paper}; color: {ink}; }}
h1 {{ margin: 8px 0; font-size: 28px; color: {accent}; }}
h2 {{ margin: 10px 0 4px; padding: 4px 10px; font-size: 18px; background: {ink}; color: {gold}; }}
td {{ padding: 3px 10px; vertical-align: top; }}
td.name {{ width: 130px; color: {accent}; }}
</style></head><body>
<h1>{heading}</h1>
{sections}
</body></html>
"""

HEADING = Words("Welcome to Kickvolt!", "킥볼트에 오신 것을 환영합니다!", "キックボルトへようこそ!")

#: Under each title, names and their explanations.
SECTIONS = {
    Words("Controls", "조작 방법", "操作方法"): {
        Words("Kick", "슛과 패스", "キック"): Words(
            "Press anywhere, drag back, let go. The longer the drag, the harder the kick.",
            "아무 곳이나 누르고 뒤로 당겼다가 놓으세요. 길게 당길수록 세게 찹니다.",
            "好きな場所を押して後ろに引き、離します。長く引くほど強く蹴れます。",
        ),
        Words("Fast-forward", "빨리 감기", "早送り"): Words(
            "Hold the button down while the ball is moving.",
            "공이 움직이는 동안 화면을 길게 누르세요.",
            "ボールが動いている間、画面を押し続けます。",
        ),
        Words("Esc", "Esc", "Esc"): Words(
            "Go back, or pause the match.",
            "뒤로 가거나 경기를 일시 정지합니다.",
            "前の画面に戻ります。試合中は一時停止します。",
        ),
        Words("F11, Alt+Enter", "F11, Alt+Enter", "F11, Alt+Enter"): Words(
            "Full screen.",
            "전체 화면을 켜거나 끕니다.",
            "全画面表示を切り替えます。",
        ),
    },
    Words("Ways to play", "게임 모드", "ゲームモード"): {
        Words("Exhibition", "친선 경기", "エキシビション"): Words(
            "Choose Exhibition on the title screen and play the computer.",
            "타이틀 화면에서 친선 경기를 골라 컴퓨터와 겨루세요.",
            "タイトル画面でエキシビションを選び、CPUと対戦します。",
        ),
        Words("PVP", "PVP", "PVP"): Words(
            "Pick a team under Team, then choose Exhibition and PVP.",
            "먼저 '팀 선택'에서 팀을 고른 뒤, '친선 경기'에서 PVP를 선택하세요.",
            "「チーム選択」でチームを選んでから、「エキシビション」でPVPを選びます。",
        ),
        Words("Campaign", "캠페인", "キャンペーン"): Words(
            "Start the game with --mode campaign and manage a team for a year.",
            "--mode campaign 옵션으로 실행해 1년 동안 팀을 키우세요.",
            "--mode campaign で起動し、1年間チームを育てます。",
        ),
        Words("Two players", "2인 대전", "2人対戦"): Words(
            "Start the game with --mode two-player and take turns on one screen.",
            "--mode two-player 옵션으로 실행해 한 화면에서 번갈아 차세요.",
            "--mode two-player で起動し、1つの画面で交互に蹴ります。",
        ),
    },
}


def css(colour):
    return "#%02x%02x%02x" % tuple(colour[:3])


def section(title, rows, language):
    cells = "\n".join(
        f'<tr><td class="name">{name(language)}</td><td>{text(language)}</td></tr>'
        for name, text in rows.items()
    )
    return f"<h2>{title(language)}</h2>\n<table>\n{cells}\n</table>"


def build(out):
    for language, folder in LANGUAGE_FOLDERS.items():
        page = PAGE.format(
            language=language,
            heading=HEADING(language),
            sections="\n".join(section(*entry, language) for entry in SECTIONS.items()),
            paper=css(palette.CREAM),
            ink=css(palette.NAVY),
            accent=css(palette.BLUE),
            gold=css(palette.GOLD),
        )
        out.data(f"{folder}news/whatsnew.html", page.encode())
