"""The bundled what's-new page: the controls, and how to start each mode."""

from .kit import palette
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

# For each language: the heading, and sections of (name, explanation) rows.
TEXTS = {
    "en": ("Welcome to Kickvolt!", {
        "Controls": [
            ("Kick", "Press anywhere, drag back, let go. The longer the drag, the harder the kick."),
            ("Fast-forward", "Hold the button down while the ball is moving."),
            ("Esc", "Go back, or pause the match."),
            ("F11, Alt+Enter", "Full screen."),
        ],
        "Ways to play": [
            ("Exhibition", "Choose Exhibition on the title screen and play the computer."),
            ("PVP", "Pick a team under Team, then choose Exhibition and PVP."),
            ("Campaign", "Start the game with --mode campaign and manage a team for a year."),
            ("Two players", "Start the game with --mode two-player and take turns on one screen."),
        ],
    }),
    "ko": ("Kickvolt에 오신 것을 환영합니다!", {
        "조작 방법": [
            ("슛과 패스", "아무 곳이나 누르고 뒤로 당겼다가 놓으세요. 길게 당길수록 세게 찹니다."),
            ("빨리 감기", "공이 움직이는 동안 화면을 누르고 있으세요."),
            ("Esc", "뒤로 가거나 경기를 일시 정지합니다."),
            ("F11, Alt+Enter", "전체 화면으로 전환합니다."),
        ],
        "게임 모드": [
            ("친선 경기", "타이틀 화면에서 친선 경기를 골라 컴퓨터와 겨루세요."),
            ("PVP", "먼저 팀을 고른 뒤, 친선 경기에서 PVP를 선택하세요."),
            ("캠페인", "--mode campaign 옵션으로 실행해 1년 동안 팀을 키우세요."),
            ("2인 대전", "--mode two-player 옵션으로 실행해 한 화면에서 번갈아 차세요."),
        ],
    }),
    "ja": ("Kickvoltへようこそ!", {
        "操作方法": [
            ("キック", "好きな場所を押して後ろに引き、離します。長く引くほど強く蹴れます。"),
            ("早送り", "ボールが動いている間、画面を押し続けます。"),
            ("Esc", "戻る、または試合を一時停止します。"),
            ("F11, Alt+Enter", "全画面表示を切り替えます。"),
        ],
        "ゲームモード": [
            ("エキシビション", "タイトル画面でエキシビションを選び、CPUと対戦します。"),
            ("PVP", "チームを選んでから、エキシビションのPVPを選びます。"),
            ("キャンペーン", "--mode campaign で起動し、1年間チームを育てます。"),
            ("2人対戦", "--mode two-player で起動し、1つの画面で交互に蹴ります。"),
        ],
    }),
}


def css(colour):
    return "#%02x%02x%02x" % tuple(colour[:3])


def section(title, rows):
    cells = "\n".join(f'<tr><td class="name">{name}</td><td>{text}</td></tr>' for name, text in rows)
    return f"<h2>{title}</h2>\n<table>\n{cells}\n</table>"


def build(out):
    for language, (heading, sections) in TEXTS.items():
        page = PAGE.format(
            language=language,
            heading=heading,
            sections="\n".join(section(*entry) for entry in sections.items()),
            paper=css(palette.CREAM),
            ink=css(palette.NAVY),
            accent=css(palette.BLUE),
            gold=css(palette.GOLD),
        )
        out.data(f"{LANGUAGE_FOLDERS[language]}news/whatsnew.html", page.encode())
