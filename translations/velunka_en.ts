<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AboutBox</name>
    <message>
        <source>Velunkaについて</source>
        <translation>About Velunka</translation>
    </message>
</context>
<context>
    <name>FormMain</name>
    <message>
        <source>参照モード</source>
        <translation>Free play</translation>
    </message>
    <message>
        <source>？？？</source>
        <translation>???</translation>
    </message>
    <message>
        <source>答えてね</source>
        <translation>Your turn</translation>
    </message>
    <message>
        <source>鳴った音</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>くりかえし</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>鳴った音を表示しない</source>
        <translation>Hide played notes</translation>
    </message>
    <message>
        <source>連続出題する</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>発音パターン</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>単音</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>連続音</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>同時音</source>
        <translation>Chord</translation>
    </message>
    <message>
        <source>正解率</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>出題数</source>
        <translation>Asked</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>楽器</source>
        <translation>Inst</translation>
    </message>
    <message>
        <source>ピアノ</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>音数</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Vol.</translation>
    </message>
    <message>
        <source>音の長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>出題音域</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>～</source>
        <translation>–</translation>
    </message>
    <message>
        <source>使用鍵盤</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>白鍵のみ</source>
        <translation>White keys</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Ref</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Midi設定(&amp;M)</source>
        <translation>&amp;MIDI Settings</translation>
    </message>
    <message>
        <source>出題設定(&amp;Q)</source>
        <translation>&amp;Question Settings</translation>
    </message>
    <message>
        <source>練習設定(&amp;P)</source>
        <translation>&amp;Practice Settings</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>成績の詳細(&amp;D)</source>
        <translation>Score &amp;Details</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Velunkaについて(&amp;A)</source>
        <translation>&amp;About Velunka</translation>
    </message>
    <message>
        <source>白鍵＋黒鍵</source>
        <translation>All keys</translation>
    </message>
    <message>
        <source>単音モード</source>
        <translation>Single note</translation>
    </message>
    <message>
        <source>連続音モード</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>同時音モード</source>
        <translation>Chord</translation>
    </message>
    <message>
        <source>NG</source>
        <translation>No</translation>
    </message>
    <message>
        <source>単音</source>
        <comment>Label22</comment>
        <translation>Single</translation>
    </message>
    <message>
        <source>連続音</source>
        <comment>Label23</comment>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>同時音</source>
        <comment>Label24</comment>
        <translation>Chord</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <comment>MenuHelpHelp</comment>
        <translation>Velunka &amp;Help</translation>
    </message>
    <message>
        <source>記録を書き出す(&amp;E)...</source>
        <translation>&amp;Export Journal...</translation>
    </message>
    <message>
        <source>記録を消す(&amp;C)...</source>
        <translation>&amp;Clear Journal...</translation>
    </message>
    <message>
        <source>記録を書き出す</source>
        <translation>Export Journal</translation>
    </message>
    <message>
        <source>記録を書き出せませんでした</source>
        <translation>The journal could not be exported.</translation>
    </message>
    <message>
        <source>これまでの記録をすべて消します。よろしいですか？</source>
        <translation>Clear the whole journal kept so far?</translation>
    </message>
</context>
<context>
    <name>FormMidiSetting</name>
    <message>
        <source>ピアノ</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>E. ピアノ</source>
        <translation>E. Piano</translation>
    </message>
    <message>
        <source>ハープシコード</source>
        <translation>Harpsichord</translation>
    </message>
    <message>
        <source>ビブラフォン</source>
        <translation>Vibraphone</translation>
    </message>
    <message>
        <source>オルガン</source>
        <translation>Organ</translation>
    </message>
    <message>
        <source>ガットギター</source>
        <translation>Nylon Guitar</translation>
    </message>
    <message>
        <source>E.ギター</source>
        <translation>E. Guitar</translation>
    </message>
    <message>
        <source>O.D.ギター</source>
        <translation>Overdrive Guitar</translation>
    </message>
    <message>
        <source>A.ベース</source>
        <translation>Acoustic Bass</translation>
    </message>
    <message>
        <source>E.ベース</source>
        <translation>E. Bass</translation>
    </message>
    <message>
        <source>バイオリン</source>
        <translation>Violin</translation>
    </message>
    <message>
        <source>ビオラ</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>チェロ</source>
        <translation>Cello</translation>
    </message>
    <message>
        <source>コントラバス</source>
        <translation>Double Bass</translation>
    </message>
    <message>
        <source>トランペット</source>
        <translation>Trumpet</translation>
    </message>
    <message>
        <source>トロンボーン</source>
        <translation>Trombone</translation>
    </message>
    <message>
        <source>チューバ</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>フレンチホルン</source>
        <translation>French Horn</translation>
    </message>
    <message>
        <source>S.サックス</source>
        <translation>Soprano Sax</translation>
    </message>
    <message>
        <source>A.サックス</source>
        <translation>Alto Sax</translation>
    </message>
    <message>
        <source>T.サックス</source>
        <translation>Tenor Sax</translation>
    </message>
    <message>
        <source>B.サックス</source>
        <translation>Baritone Sax</translation>
    </message>
    <message>
        <source>オーボエ</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>E.ホルン</source>
        <translation>English Horn</translation>
    </message>
    <message>
        <source>バスーン</source>
        <translation>Bassoon</translation>
    </message>
    <message>
        <source>クラリネット</source>
        <translation>Clarinet</translation>
    </message>
    <message>
        <source>フルート</source>
        <translation>Flute</translation>
    </message>
    <message>
        <source>ピッコロ</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>尺八</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>オカリナ</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>シタール</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>バンジョー</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>三味線</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <source>琴</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>バグパイプ</source>
        <translation>Bagpipe</translation>
    </message>
    <message>
        <source>スティールドラム</source>
        <translation>Steel Drums</translation>
    </message>
    <message>
        <source>Midi設定</source>
        <translation>MIDI Settings</translation>
    </message>
    <message>
        <source>使用楽器</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>（初期値：ピアノ）</source>
        <translation>(Default: Piano)</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Vol.</translation>
    </message>
    <message>
        <source>（Max.127）</source>
        <translation>(max. 127)</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FormPracticeSetting</name>
    <message>
        <source>練習設定</source>
        <translation>Practice Settings</translation>
    </message>
    <message>
        <source>答えの鍵盤も鳴らす</source>
        <translation>Sound my answers</translation>
    </message>
    <message>
        <source>出題の前に</source>
        <translation>Before a question</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>基準音 c4</source>
        <translation>Reference c4</translation>
    </message>
    <message>
        <source>ハ長調のカデンツ</source>
        <translation>Cadence in C</translation>
    </message>
    <message>
        <source>音名</source>
        <translation>Note names</translation>
    </message>
    <message>
        <source>ドレミ</source>
        <translation>Do Re Mi</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FormScoreDetails</name>
    <message>
        <source>まだありません</source>
        <translation>None yet</translation>
    </message>
    <message>
        <source>メジャー</source>
        <translation>Major</translation>
    </message>
    <message>
        <source>マイナー</source>
        <translation>Minor</translation>
    </message>
    <message>
        <source>セブンス</source>
        <translation>Dominant 7th</translation>
    </message>
    <message>
        <source>マイナーセブンス</source>
        <translation>Minor 7th</translation>
    </message>
    <message>
        <source>メジャーセブンス</source>
        <translation>Major 7th</translation>
    </message>
    <message>
        <source>ディミニッシュセブンス</source>
        <translation>Diminished 7th</translation>
    </message>
    <message>
        <source>マイナーセブンス♭5</source>
        <translation>Minor 7th ♭5</translation>
    </message>
    <message>
        <source>オーギュメント</source>
        <translation>Augmented</translation>
    </message>
    <message>
        <source>サスフォー</source>
        <translation>Suspended 4th</translation>
    </message>
    <message>
        <source>セブンスサスフォー</source>
        <translation>Dominant 7th sus4</translation>
    </message>
    <message>
        <source>シックス</source>
        <translation>Major 6th</translation>
    </message>
    <message>
        <source>サスツー</source>
        <translation>Suspended 2nd</translation>
    </message>
    <message>
        <source>マイナーシックス</source>
        <translation>Minor 6th</translation>
    </message>
    <message>
        <source>－</source>
        <translation>–</translation>
    </message>
    <message>
        <source>音ごとの正解率</source>
        <translation>Score by note</translation>
    </message>
    <message>
        <source>緑：いつも正解&#x3000;黄：半分正解&#x3000;赤：ほとんど不正解&#x3000;灰色：まだ出題なし</source>
        <translation>Green: always right   Yellow: half right   Red: mostly wrong   Grey: not asked yet</translation>
    </message>
    <message>
        <source>よく間違える音</source>
        <translation>Common mistakes</translation>
    </message>
    <message>
        <source>出題 → 答え</source>
        <translation>Asked → played</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>正解率</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>和音の種類</source>
        <translation>Chord types</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Chord</translation>
    </message>
    <message>
        <source>出題</source>
        <translation>Asked</translation>
    </message>
    <message>
        <source>連続音の位置</source>
        <translation>Sequence position</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>成績の詳細</source>
        <translation>Score Details</translation>
    </message>
    <message>
        <source>鍵盤にマウスを重ねると、その音の成績を表示します</source>
        <translation>Point at a key to see how you did on that note.</translation>
    </message>
    <message>
        <source>1音目</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2音目</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3音目</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4音目</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>5音目</source>
        <translation>5th</translation>
    </message>
    <message>
        <source>6音目</source>
        <translation>6th</translation>
    </message>
    <message>
        <source>7音目</source>
        <translation>7th</translation>
    </message>
    <message>
        <source>8音目</source>
        <translation>8th</translation>
    </message>
    <message>
        <source>9音目</source>
        <translation>9th</translation>
    </message>
    <message>
        <source>10音目</source>
        <translation>10th</translation>
    </message>
    <message numerus="yes">
        <source>%n回</source>
        <translation>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: まだ出題されていません</source>
        <translation>%1: not asked yet</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n回中 %2回正解 (%3%)</source>
        <translation>
            <numerusform>%1: %2 of %n answer right (%3%)</numerusform>
            <numerusform>%1: %2 of %n answers right (%3%)</numerusform>
        </translation>
    </message>
    <message>
        <source>この練習</source>
        <translation>This session</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>7日間</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>30日間</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>期間</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>日ごとの成績</source>
        <translation>Progress by day</translation>
    </message>
    <message>
        <source>単音</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>連続音</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>和音</source>
        <translation>Chord</translation>
    </message>
    <message>
        <source>上：正解率&#x3000;下：回答数&#x3000;（練習した最近の30日）</source>
        <translation>Top: % right  Bottom: answers  (30 days practised)</translation>
    </message>
    <message>
        <source>0回</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>FormSettingQuestion</name>
    <message>
        <source>出題設定</source>
        <translation>Question Settings</translation>
    </message>
    <message>
        <source>音の長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>（ミリ秒）</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>出題音域</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>最低音</source>
        <translation>Lowest</translation>
    </message>
    <message>
        <source>最高音</source>
        <translation>Highest</translation>
    </message>
    <message>
        <source>使用鍵盤</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>白鍵 + 黒鍵</source>
        <translation>All keys</translation>
    </message>
    <message>
        <source>白鍵のみ</source>
        <translation>White keys</translation>
    </message>
    <message>
        <source>音数</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HelpDocument</name>
    <message>
        <source>読み込めません (%1)</source>
        <translation>Cannot read it (%1)</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けません: %1
%2</source>
        <translation>Cannot open the help file: %1
%2</translation>
    </message>
    <message>
        <source>ファイルが見つかりません</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダです</source>
        <translation>It is a folder, not a file</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>記録は保存されていません：記録ファイルがデータベースではありません</source>
        <translation>The journal is not being kept: the journal file is not a database.</translation>
    </message>
    <message>
        <source>記録は保存されていません：記録ファイルが壊れています</source>
        <translation>The journal is not being kept: the journal file is damaged.</translation>
    </message>
    <message>
        <source>記録は保存されていません：記録ファイルが新しい版のVelunkaのものです</source>
        <translation>The journal is not being kept: the journal file comes from a newer version of Velunka.</translation>
    </message>
    <message>
        <source>記録は保存されていません：記録ファイルがほかのプログラムに使われています</source>
        <translation>The journal is not being kept: the journal file is in use by another program.</translation>
    </message>
    <message>
        <source>記録は保存されていません：ディスクがいっぱいです</source>
        <translation>The journal is not being kept: the disk is full.</translation>
    </message>
    <message>
        <source>記録は保存されていません：記録のフォルダーに書き込めません</source>
        <translation>The journal is not being kept: the journal folder cannot be written to.</translation>
    </message>
    <message>
        <source>記録は保存されていません：記録ファイルを読み書きできません</source>
        <translation>The journal is not being kept: the journal file cannot be read or written.</translation>
    </message>
</context>
<context>
    <name>MidiCheck</name>
    <message>
        <source>MIDIは正常に動作しています。</source>
        <translation>MIDI is working.</translation>
    </message>
    <message>
        <source>MIDIは使われています。
MIDIを使っているソフトを終了してからvelunkaを再起動して下さい。</source>
        <translation>MIDI is in use.
Close the program that is using MIDI, then start Velunka again.</translation>
    </message>
    <message>
        <source>MIDIオープンエラー
MIDIデバイスの設定を確認して下さい。</source>
        <translation>Cannot open MIDI.
Check the settings of your MIDI device.</translation>
    </message>
</context>
<context>
    <name>Setters</name>
    <message>
        <source>データが正常な範囲を超えています</source>
        <translation>The value is out of range.</translation>
    </message>
</context>
<context>
    <name>SolfegeNames</name>
    <message>
        <source>ド</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>ド♯</source>
        <translation>Do♯</translation>
    </message>
    <message>
        <source>レ</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>レ♯</source>
        <translation>Re♯</translation>
    </message>
    <message>
        <source>ミ</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>ファ</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>ファ♯</source>
        <translation>Fa♯</translation>
    </message>
    <message>
        <source>ソ</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>ソ♯</source>
        <translation>Sol♯</translation>
    </message>
    <message>
        <source>ラ</source>
        <translation>La</translation>
    </message>
    <message>
        <source>ラ♯</source>
        <translation>La♯</translation>
    </message>
    <message>
        <source>シ</source>
        <translation>Si</translation>
    </message>
</context>
<context>
    <name>StrToInt</name>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not a valid integer.</translation>
    </message>
</context>
<context>
    <name>TBitBtn</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TStrings</name>
    <message>
        <source>リストのインデックスが範囲を超えています (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
</context>
</TS>
