<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="en">
<context>
    <name>CheckTab</name>
    <message>
        <source>Check of every file</source>
        <translation>Kết quả kiểm tra từng tệp</translation>
    </message>
</context>
<context>
    <name>ClassFolder</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Không có thư mục %1.</translation>
    </message>
    <message>
        <source>%1 does not hold the game's img and data folders. Open a class folder, or make a new one.</source>
        <translation>Trong %1 không có hai thư mục img và data của trò chơi. Hãy mở một thư mục lớp, hoặc tạo thư mục lớp mới.</translation>
    </message>
    <message>
        <source>Cannot copy the game's own files: %1</source>
        <translation>Không sao chép được các tệp gốc của trò chơi: %1</translation>
    </message>
    <message>
        <source>There is already a folder %1. Open it, or choose another name.</source>
        <translation>Đã có thư mục %1. Hãy mở thư mục đó, hoặc chọn tên khác.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Không tạo được thư mục %1.</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1: %2</source>
        <translation>Không ghi được vào thư mục %1: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>Không sao chép được %1 sang %2: %3</translation>
    </message>
    <message>
        <source>Give the class folder a name, for example Lớp 6A.</source>
        <translation>Hãy đặt tên cho thư mục lớp, ví dụ Lớp 6A.</translation>
    </message>
    <message>
        <source>A folder name cannot start or end with a space, nor end with a full stop.</source>
        <translation>Tên thư mục không được bắt đầu hay kết thúc bằng dấu cách, cũng không được kết thúc bằng dấu chấm.</translation>
    </message>
    <message>
        <source>A folder name cannot be . or ..</source>
        <translation>Tên thư mục không được là . hay ..</translation>
    </message>
    <message>
        <source>The name is too long: 100 characters at most.</source>
        <translation>Tên quá dài: nhiều nhất 100 ký tự.</translation>
    </message>
    <message>
        <source>A folder name cannot hold control characters.</source>
        <translation>Tên thư mục không được chứa ký tự điều khiển.</translation>
    </message>
    <message>
        <source>A folder name cannot hold any of these characters: \ / : * ? " &lt; &gt; |</source>
        <translation>Tên thư mục không được chứa các ký tự sau: \ / : * ? " &lt; &gt; |</translation>
    </message>
    <message>
        <source>Windows keeps the name %1 for itself: choose another.</source>
        <translation>Windows dành riêng tên %1: hãy chọn tên khác.</translation>
    </message>
    <message>
        <source>Ready for pupils.</source>
        <translation>Sẵn sàng cho học sinh.</translation>
    </message>
    <message numerus="yes">
        <source>Ready for pupils; read the warnings of %n file(s).</source>
        <translation>
            <numerusform>Sẵn sàng cho học sinh; hãy đọc cảnh báo của %n tệp.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not ready for pupils: fix %1.</source>
        <translation>Chưa sẵn sàng cho học sinh: cần sửa %1.</translation>
    </message>
    <message>
        <source>The picture does not have the size of %1.</source>
        <translation>Ảnh không có đúng kích thước của %1.</translation>
    </message>
    <message>
        <source>Cannot make the picture %1.</source>
        <translation>Không tạo được ảnh %1.</translation>
    </message>
    <message>
        <source>The game cannot read the picture written: %1</source>
        <translation>Trò chơi không đọc được ảnh vừa ghi: %1</translation>
    </message>
    <message>
        <source>The picture written reads back differently; nothing was changed.</source>
        <translation>Ảnh vừa ghi đọc lại không giống ảnh cần ghi; chưa có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Không đọc được %1: %2</translation>
    </message>
    <message>
        <source>The copy of %1 reads back differently; nothing was changed.</source>
        <translation>Bản sao của %1 đọc lại không giống bản gốc; chưa có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>The level must be a number from 0 to %1.</source>
        <translation>Cấp độ phải là một số từ 0 đến %1.</translation>
    </message>
    <message>
        <source>The game cannot read the hero written: %1</source>
        <translation>Trò chơi không đọc được nhân vật vừa ghi: %1</translation>
    </message>
    <message>
        <source>The hero written reads back differently; nothing was changed.</source>
        <translation>Nhân vật vừa ghi đọc lại không giống nhân vật cần ghi; chưa có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>The game reads no file %1. Its files are: %2</source>
        <translation>Trò chơi không đọc tệp nào tên %1. Các tệp của trò chơi là: %2</translation>
    </message>
    <message>
        <source>%1 belongs to the installed game, which this tool never changes: pupils and other classes play with it, and an update replaces it. Make a class folder instead, a copy of the game's files that is yours to change.</source>
        <translation>%1 thuộc về trò chơi đã cài, và công cụ này không bao giờ sửa nó: học sinh và các lớp khác đều chơi với nó, và khi cập nhật trò chơi thì nó bị thay mới. Hãy tạo một thư mục lớp: đó là bản sao các tệp của trò chơi, thầy cô được tự do sửa.</translation>
    </message>
    <message>
        <source>Removed %1, left by a write that was cut short.</source>
        <translation>Đã xóa %1, tệp sót lại của một lần ghi bị ngắt giữa chừng.</translation>
    </message>
</context>
<context>
    <name>ClassFolderError</name>
    <message>
        <source>This was not done: the tool met an error it did not expect (%1).</source>
        <translation>Việc này chưa làm được: công cụ gặp một lỗi không lường trước (%1).</translation>
    </message>
    <message>
        <source>This was not done: the tool met an error it did not expect.</source>
        <translation>Việc này chưa làm được: công cụ gặp một lỗi không lường trước.</translation>
    </message>
</context>
<context>
    <name>ClassFolderWindow</name>
    <message>
        <source>Học lập trình — Class folder</source>
        <translation>Học lập trình — Thư mục lớp</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>&amp;New class folder…</source>
        <translation>&amp;Tạo thư mục lớp mới…</translation>
    </message>
    <message>
        <source>&amp;Open class folder…</source>
        <translation>&amp;Mở thư mục lớp…</translation>
    </message>
    <message>
        <source>&amp;Recent class folders</source>
        <translation>Thư mục lớp &amp;gần đây</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>T&amp;hoát</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Ngôn ngữ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ g&amp;iúp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Giới thiệu</translation>
    </message>
    <message>
        <source>Học lập trình — Class folder: %1</source>
        <translation>Học lập trình — Thư mục lớp: %1</translation>
    </message>
    <message>
        <source>Open a class folder</source>
        <translation>Mở thư mục lớp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Học lập trình — Class folder&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Makes the folders of pictures and heroes that the game Học lập trình shows to each class, and the shortcuts that start it in them.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Học lập trình — Thư mục lớp&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Tạo cho mỗi lớp một thư mục ảnh và nhân vật mà trò chơi Học lập trình hiện ra, cùng lối tắt mở trò chơi với thư mục đó.&lt;/p&gt;&lt;p&gt;Phần mềm tự do theo Giấy phép Công cộng GNU (GPL), phiên bản 3 hoặc mới hơn.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ClassPage</name>
    <message>
        <source>You may not change the files of this folder: you can look at it, and check it.</source>
        <translation>Tài khoản này không được sửa các tệp trong thư mục này: chỉ xem và kiểm tra được.</translation>
    </message>
    <message>
        <source>&amp;Try the game</source>
        <translation>&amp;Chơi thử</translation>
    </message>
    <message>
        <source>Starts the game in this class folder, as a pupil's shortcut does.</source>
        <translation>Mở trò chơi với thư mục lớp này, giống như lối tắt của học sinh.</translation>
    </message>
    <message>
        <source>Make the &amp;shortcuts</source>
        <translation>Tạo &amp;lối tắt</translation>
    </message>
    <message>
        <source>Puts a shortcut that starts the game in this class folder where every account finds it, asking for the administrator's right.</source>
        <translation>Đặt lối tắt mở trò chơi với thư mục lớp này vào nơi mọi tài khoản đều thấy, sau khi xin quyền quản trị.</translation>
    </message>
    <message>
        <source>Class folder: %1</source>
        <translation>Thư mục lớp: %1</translation>
    </message>
    <message>
        <source>The hero is not saved</source>
        <translation>Nhân vật chưa được lưu</translation>
    </message>
    <message>
        <source>You changed the hero of %1 without saving it.</source>
        <translation>Thầy cô đã sửa nhân vật của %1 nhưng chưa lưu.</translation>
    </message>
    <message>
        <source>&amp;Leave it unsaved</source>
        <translation>&amp;Bỏ, không lưu</translation>
    </message>
    <message>
        <source>&amp;Stay</source>
        <translation>Ở &amp;lại</translation>
    </message>
    <message>
        <source>Choose a picture for %1</source>
        <translation>Chọn ảnh cho %1</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Ảnh (*.png *.jpg *.jpeg *.bmp *.gif);;Mọi tệp (*)</translation>
    </message>
    <message>
        <source>The game's own picture</source>
        <translation>Ảnh gốc</translation>
    </message>
    <message>
        <source>Put the game's own picture back in place of %1 of this class?</source>
        <translation>Đặt lại ảnh gốc của trò chơi thay cho %1 của lớp này?</translation>
    </message>
    <message>
        <source>&amp;Restore the original</source>
        <translation>Đặt &amp;lại ảnh gốc</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Cannot start the game %1.</source>
        <translation>Không mở được trò chơi %1.</translation>
    </message>
    <message>
        <source>Show the fol&amp;der</source>
        <translation>&amp;Mở thư mục</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Ảnh</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Nhân vật</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kiểm tra</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--game needs the folder of the game</source>
        <translation>--game cần thư mục của trò chơi</translation>
    </message>
    <message>
        <source>--background takes a colour such as #000000 or white, not "%1"</source>
        <translation>--background cần một màu, ví dụ #000000 hay white, chứ không phải "%1"</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>tùy chọn không hợp lệ: %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>lệnh không hợp lệ: %1</translation>
    </message>
    <message>
        <source>no command</source>
        <translation>thiếu lệnh</translation>
    </message>
    <message>
        <source>wrong arguments for %1</source>
        <translation>lệnh %1 được cho sai tham số</translation>
    </message>
    <message>
        <source>see --help</source>
        <translation>xem --help</translation>
    </message>
    <message>
        <source>--inside and --background go with the command picture</source>
        <translation>--inside và --background chỉ dùng với lệnh picture</translation>
    </message>
    <message>
        <source>--all-users goes with the command shortcut</source>
        <translation>--all-users chỉ dùng với lệnh shortcut</translation>
    </message>
    <message>
        <source>Made the class folder %1.</source>
        <translation>Đã tạo thư mục lớp %1.</translation>
    </message>
    <message>
        <source>%1 is the hero, not a picture: use the command hero.</source>
        <translation>%1 là tệp nhân vật, không phải ảnh: hãy dùng lệnh hero.</translation>
    </message>
    <message>
        <source>Put the game's own picture %1 back.</source>
        <translation>Đã đặt lại ảnh gốc %1.</translation>
    </message>
    <message>
        <source>Wrote %1 at %2 from %3.</source>
        <translation>Đã ghi %1, kích thước %2, từ %3.</translation>
    </message>
    <message>
        <source>the hero is trai (a boy) or gai (a girl), not "%1"</source>
        <translation>nhân vật là trai (nam) hoặc gai (nữ), chứ không phải "%1"</translation>
    </message>
    <message>
        <source>the level is a number from 0 to %1, not "%2"</source>
        <translation>cấp độ là một số từ 0 đến %1, chứ không phải "%2"</translation>
    </message>
    <message>
        <source>Wrote the hero "%1", %2, level %3.</source>
        <translation>Đã ghi nhân vật "%1", %2, cấp độ %3.</translation>
    </message>
    <message>
        <source>Made the shortcut %1.</source>
        <translation>Đã tạo lối tắt %1.</translation>
    </message>
    <message>
        <source>PARENT NAME</source>
        <translation>CHA TÊN</translation>
    </message>
    <message>
        <source>make the class folder NAME in PARENT, a copy of
the game's own pictures and hero</source>
        <translation>tạo thư mục lớp TÊN trong thư mục CHA, là bản sao
ảnh gốc và nhân vật gốc của trò chơi</translation>
    </message>
    <message>
        <source>FOLDER FILE PICTURE</source>
        <translation>THƯ-MỤC TỆP ẢNH</translation>
    </message>
    <message>
        <source>[--inside] [--background COLOUR]</source>
        <translation>[--inside] [--background MÀU]</translation>
    </message>
    <message>
        <source>[--all-users]</source>
        <translation>[--all-users]</translation>
    </message>
    <message>
        <source>fit PICTURE (PNG, JPEG, BMP, GIF) to the size of
the game's FILE (img.bmp, dienthoai.png, ...) and
write it as that file: filled and cut, centred;
with --inside whole, on COLOUR (#RRGGBB, black if
not given)</source>
        <translation>đưa ẢNH (PNG, JPEG, BMP, GIF) về đúng kích thước
của TỆP trong trò chơi (img.bmp, dienthoai.png,
...) rồi ghi thành tệp đó: lấp đầy khung, cắt
phần thừa, căn giữa; với --inside thì hiện trọn
ảnh trên nền MÀU (#RRGGBB, mặc định là đen)</translation>
    </message>
    <message>
        <source>FOLDER FILE</source>
        <translation>THƯ-MỤC TỆP</translation>
    </message>
    <message>
        <source>put the game's own picture FILE back</source>
        <translation>đặt lại ảnh gốc TỆP của trò chơi</translation>
    </message>
    <message>
        <source>FOLDER NAME trai|gai LEVEL</source>
        <translation>THƯ-MỤC TÊN trai|gai CẤP-ĐỘ</translation>
    </message>
    <message>
        <source>write the hero: a boy (trai) or a girl (gai),
LEVEL from 0 to %1</source>
        <translation>ghi nhân vật: nam (trai) hoặc nữ (gai), CẤP-ĐỘ
từ 0 đến %1</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>THƯ-MỤC</translation>
    </message>
    <message>
        <source>check every file the game reads</source>
        <translation>kiểm tra mọi tệp mà trò chơi đọc</translation>
    </message>
    <message>
        <source>make the shortcuts that start the game in FOLDER,
for this account; with --all-users for every
account, which only an administrator (root) may</source>
        <translation>tạo lối tắt mở trò chơi với THƯ-MỤC, cho tài
khoản này; với --all-users cho mọi tài khoản,
việc chỉ quản trị viên (root) được làm</translation>
    </message>
    <message>
        <source>Usage: %1 [--lang en|vi] [--game FOLDER] [COMMAND ...]

Without a command, opens the window of the class-folder tool of the game
Học lập trình (on a FOLDER, when one is given). A class folder holds the
pictures (img) and the hero (data) that the game shows to a class.

Commands:
</source>
        <translation>Cách dùng: %1 [--lang en|vi] [--game THƯ-MỤC] [LỆNH ...]

Không có lệnh thì mở cửa sổ của công cụ thư mục lớp cho trò chơi Học lập
trình (với THƯ-MỤC, nếu có). Thư mục lớp chứa ảnh (img) và nhân vật (data)
mà trò chơi hiện cho một lớp.

Các lệnh:
</translation>
    </message>
    <message>
        <source>
Options:
  --lang en|vi    write in English or in Vietnamese; without it, in the
                  language chosen in the window, else Vietnamese
  --game FOLDER   the game whose program and own pictures to use, a folder
                  that holds them all; the installed game when not given
  -h, --help      show this help and exit
  --version       show the version and exit

Exit status: 0 when the folder is ready for pupils, 1 when the command was
done but files are left to fix, 2 when nothing was changed (a wrong command
line, folder or picture).
</source>
        <translation>
Tùy chọn:
  --lang en|vi    viết bằng tiếng Anh hoặc tiếng Việt; nếu không có thì
                  dùng ngôn ngữ đã chọn trong cửa sổ, mặc định tiếng Việt
  --game THƯ-MỤC  dùng trò chơi trong THƯ-MỤC (chứa chương trình, ảnh gốc
                  và nhân vật gốc) thay cho trò chơi đã cài
  -h, --help      hiện hướng dẫn này rồi thoát
  --version       cho biết phiên bản rồi thoát

Mã thoát: 0 khi thư mục đã sẵn sàng cho học sinh, 1 khi lệnh đã làm xong
nhưng còn tệp cần sửa, 2 khi chưa có gì bị thay đổi (dòng lệnh, thư mục hay
ảnh không đúng).
</translation>
    </message>
</context>
<context>
    <name>FitDialog</name>
    <message>
        <source>Replace %1</source>
        <translation>Thay %1</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels. The game shows %4 (%5) at %6 × %7 pixels.</source>
        <translation>Ảnh %1 có kích thước %2 × %3 điểm ảnh. Trò chơi hiện %4 (%5) ở kích thước %6 × %7 điểm ảnh.</translation>
    </message>
    <message>
        <source>&amp;Fill the frame, centred; what lies outside is cut off</source>
        <translation>&amp;Lấp đầy khung, căn giữa; phần thừa ra ngoài bị cắt bỏ</translation>
    </message>
    <message>
        <source>Show the &amp;whole picture, centred on a background colour</source>
        <translation>Hiện &amp;trọn ảnh, căn giữa trên một màu nền</translation>
    </message>
    <message>
        <source>&amp;Background colour…</source>
        <translation>&amp;Màu nền…</translation>
    </message>
    <message>
        <source>&amp;Save the picture</source>
        <translation>Lư&amp;u ảnh</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Preview of %1 as the game will show it</source>
        <translation>Xem trước %1 như trò chơi sẽ hiện</translation>
    </message>
    <message>
        <source>Shown at its real size.</source>
        <translation>Ảnh hiện đúng kích thước thật.</translation>
    </message>
    <message>
        <source>Shown smaller here, at %1 % of its real size.</source>
        <translation>Ở đây ảnh được thu nhỏ, còn %1 % kích thước thật.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Màu nền</translation>
    </message>
</context>
<context>
    <name>GameInstall</name>
    <message>
        <source>The game's program is not at %1.</source>
        <translation>Không thấy chương trình trò chơi ở %1.</translation>
    </message>
    <message>
        <source>The game's own pictures and hero are not in %1.</source>
        <translation>Không thấy ảnh gốc và nhân vật gốc của trò chơi trong %1.</translation>
    </message>
</context>
<context>
    <name>HeroFile</name>
    <message>
        <source>The name must stay on one line.</source>
        <translation>Tên phải nằm trên một dòng.</translation>
    </message>
    <message>
        <source>The name cannot hold the character Ctrl-Z: the game would stop reading there.</source>
        <translation>Tên không được chứa ký tự Ctrl-Z: trò chơi sẽ ngừng đọc ở đó.</translation>
    </message>
    <message>
        <source>The name cannot hold control characters.</source>
        <translation>Tên không được chứa ký tự điều khiển.</translation>
    </message>
</context>
<context>
    <name>HeroTab</name>
    <message>
        <source>&amp;Boy (trai)</source>
        <translation>N&amp;am (trai)</translation>
    </message>
    <message>
        <source>Hero's &amp;name:</source>
        <translation>Tên nhân &amp;vật:</translation>
    </message>
    <message>
        <source>The hero is a:</source>
        <translation>Giới tính:</translation>
    </message>
    <message>
        <source>The game cannot read this hero file: %1. Saving writes a new one.</source>
        <translation>Trò chơi không đọc được tệp nhân vật này: %1. Khi lưu, một tệp mới sẽ được ghi.</translation>
    </message>
    <message>
        <source>This hero file was not written by this tool (another code page, other lines or another way of writing them). It is shown as the game reads it, and is only replaced when you save.</source>
        <translation>Tệp nhân vật này không do công cụ này ghi (bảng mã khác, có dòng khác hoặc cách viết khác). Nhân vật được hiện như trò chơi đọc, và tệp chỉ bị thay khi thầy cô chọn Lưu.</translation>
    </message>
    <message>
        <source>Without a name the game shows no hero.</source>
        <translation>Không có tên thì trò chơi không hiện nhân vật.</translation>
    </message>
    <message>
        <source>The game cannot show %1.</source>
        <translation>Trò chơi không hiện được %1.</translation>
    </message>
    <message>
        <source>The game shows %1.</source>
        <translation>Trò chơi hiện %1.</translation>
    </message>
    <message>
        <source>The hero's picture</source>
        <translation>Ảnh nhân vật</translation>
    </message>
    <message>
        <source>G&amp;irl (gai)</source>
        <translation>Nữ (&amp;gai)</translation>
    </message>
    <message>
        <source>Sa&amp;ve the hero</source>
        <translation>Lư&amp;u nhân vật</translation>
    </message>
    <message>
        <source>L&amp;evel:</source>
        <translation>Cấ&amp;p độ:</translation>
    </message>
</context>
<context>
    <name>NewClassDialog</name>
    <message>
        <source>New class folder</source>
        <translation>Thư mục lớp mới</translation>
    </message>
    <message>
        <source>The new folder starts as a copy of the game's own pictures and hero. Every pupil's account can read it where it is proposed.</source>
        <translation>Thư mục mới là bản sao ảnh gốc và nhân vật gốc của trò chơi. Ở chỗ được đề xuất, mọi tài khoản học sinh đều đọc được thư mục.</translation>
    </message>
    <message>
        <source>for example Lớp 6A</source>
        <translation>ví dụ Lớp 6A</translation>
    </message>
    <message>
        <source>Class &amp;name:</source>
        <translation>&amp;Tên lớp:</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>C&amp;họn…</translation>
    </message>
    <message>
        <source>Choose the folder that holds the class folders</source>
        <translation>Chọn thư mục chứa các thư mục lớp</translation>
    </message>
    <message>
        <source>&amp;In the folder:</source>
        <translation>Đặt tr&amp;ong:</translation>
    </message>
    <message>
        <source>&amp;Make the folder</source>
        <translation>Tạo thư &amp;mục</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>There is already a folder of this name there.</source>
        <translation>Ở đó đã có một thư mục trùng tên.</translation>
    </message>
    <message>
        <source>Where to make the class folder</source>
        <translation>Nơi tạo thư mục lớp</translation>
    </message>
</context>
<context>
    <name>PictureFit</name>
    <message>
        <source>There is no picture file %1.</source>
        <translation>Không có tệp ảnh %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture that this program can read (PNG, JPEG, BMP or GIF).</source>
        <translation>%1 không phải ảnh mà chương trình này đọc được (PNG, JPEG, BMP hoặc GIF).</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels, more than the %4 megapixels the game can read. Make it smaller first, for example in Paint.</source>
        <translation>Ảnh %1 có %2 × %3 điểm ảnh, lớn hơn %4 triệu điểm ảnh mà trò chơi đọc được. Hãy thu nhỏ ảnh trước, ví dụ bằng Paint.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Không đọc được %1: %2</translation>
    </message>
    <message>
        <source>the file ends inside the picture</source>
        <translation>tệp kết thúc giữa chừng ảnh</translation>
    </message>
    <message>
        <source>%1 is damaged, only part of the picture can be read (%2). Copy it again from the camera or the program it came from, or choose another picture.</source>
        <translation>%1 bị hỏng, chỉ đọc được một phần của ảnh (%2). Hãy chép lại tệp từ máy ảnh hoặc chương trình đã tạo ra nó, hoặc chọn ảnh khác.</translation>
    </message>
</context>
<context>
    <name>PicturesTab</name>
    <message>
        <source>Picture in the game</source>
        <translation>Ảnh trong trò chơi</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Size the game shows</source>
        <translation>Kích thước trong trò chơi</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kiểm tra</translation>
    </message>
    <message>
        <source>Pictures of the class folder</source>
        <translation>Ảnh của thư mục lớp</translation>
    </message>
    <message>
        <source>&amp;Replace the picture…</source>
        <translation>T&amp;hay ảnh…</translation>
    </message>
    <message>
        <source>The &amp;game's own picture</source>
        <translation>Ảnh &amp;gốc</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Không ghi được %1: %2</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1: %2</source>
        <translation>Không ghi được vào thư mục %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Không thay được %1: %2</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Windows could not write the shortcut %1.</source>
        <translation>Windows không ghi được lối tắt %1.</translation>
    </message>
    <message>
        <source>Học lập trình — %1</source>
        <translation>Học lập trình — %1</translation>
    </message>
    <message>
        <source>The game with the pictures and hero of %1</source>
        <translation>Trò chơi với ảnh và nhân vật của %1</translation>
    </message>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Không tạo được thư mục %1.</translation>
    </message>
    <message>
        <source>Windows did not say where the shortcut goes.</source>
        <translation>Windows không cho biết nơi đặt lối tắt.</translation>
    </message>
    <message>
        <source>%1 Only an administrator may put the shortcut on the desktop of every account.</source>
        <translation>%1 Chỉ quản trị viên mới được đặt lối tắt lên màn hình nền của mọi tài khoản.</translation>
    </message>
    <message>
        <source>%1 Only root may put the shortcut in the applications menu of every account.</source>
        <translation>%1 Chỉ root mới được đặt lối tắt vào menu ứng dụng của mọi tài khoản.</translation>
    </message>
    <message>
        <source>Made the shortcut "%1" on the desktop of every account and in the Start menu.</source>
        <translation>Đã tạo lối tắt "%1" trên màn hình nền của mọi tài khoản và trong menu Bắt đầu (Start).</translation>
    </message>
    <message>
        <source>Made "%1" in the applications menu of every account.</source>
        <translation>Đã tạo "%1" trong menu ứng dụng của mọi tài khoản.</translation>
    </message>
    <message>
        <source>Pupils start the game of this class with the shortcut "%1", on the desktop of every account and in the Start menu.</source>
        <translation>Học sinh mở trò chơi của lớp này bằng lối tắt "%1" trên màn hình nền của mọi tài khoản và trong menu Bắt đầu (Start).</translation>
    </message>
    <message>
        <source>Pupils start the game of this class with "%1", in the applications menu of every account.</source>
        <translation>Học sinh mở trò chơi của lớp này bằng "%1" trong menu ứng dụng của mọi tài khoản.</translation>
    </message>
    <message>
        <source>Only this account sees the shortcut "%1", on its desktop and in its Start menu: pupils who log in with their own accounts do not. Putting it on the desktop of every account needs the administrator's right, which was not given.</source>
        <translation>Chỉ tài khoản này thấy lối tắt "%1", trên màn hình nền và trong menu Bắt đầu (Start) của nó: học sinh đăng nhập bằng tài khoản riêng sẽ không thấy. Muốn đặt lối tắt lên màn hình nền của mọi tài khoản cần quyền quản trị, nhưng quyền đó không được cấp.</translation>
    </message>
    <message>
        <source>Only this account sees "%1", in its applications menu: pupils who log in with their own accounts do not. Putting it in the menu of every account needs the administrator's right, which was not given; a lab administrator can copy %2 into %3.</source>
        <translation>Chỉ tài khoản này thấy "%1", trong menu ứng dụng của nó: học sinh đăng nhập bằng tài khoản riêng sẽ không thấy. Muốn đặt vào menu của mọi tài khoản cần quyền quản trị, nhưng quyền đó không được cấp; quản trị viên phòng máy có thể chép %2 vào %3.</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>A folder of pictures and a hero for each class</source>
        <translation>Mỗi lớp một thư mục ảnh và nhân vật</translation>
    </message>
    <message>
        <source>The game shows the pictures and the hero of the folder it starts in. Make a class folder, put your own pictures and hero in it, then make the shortcut that your pupils start the game with.</source>
        <translation>Trò chơi hiện ảnh và nhân vật của thư mục mà nó được mở trong đó. Hãy tạo một thư mục lớp, đặt ảnh và nhân vật của thầy cô vào, rồi tạo lối tắt để học sinh mở trò chơi.</translation>
    </message>
    <message>
        <source>&amp;Make a new class folder…</source>
        <translation>Tạo thư mục lớp &amp;mới…</translation>
    </message>
    <message>
        <source>&amp;Open a class folder…</source>
        <translation>Mở thư mục lớ&amp;p…</translation>
    </message>
    <message>
        <source>&amp;Recent class folders:</source>
        <translation>Thư mục lớp &amp;gần đây:</translation>
    </message>
    <message>
        <source>%1 Opening and checking a class folder works without the game; making one, putting the game's own pictures back, trying the game and making shortcuts need it.</source>
        <translation>%1 Không có trò chơi vẫn mở và kiểm tra được thư mục lớp; còn tạo thư mục lớp, đặt lại ảnh gốc, chơi thử và tạo lối tắt thì cần có trò chơi.</translation>
    </message>
    <message>
        <source>No class folder has been opened here yet. Click “Make a new class folder…” to make one for a class, or “Open a class folder…” to open one made before, for example by a colleague or on another computer.</source>
        <translation>Máy này chưa mở thư mục lớp nào. Hãy bấm “Tạo thư mục lớp mới…” để tạo thư mục cho một lớp, hoặc “Mở thư mục lớp…” để mở một thư mục đã tạo trước đây, ví dụ do đồng nghiệp tạo hoặc từ máy khác.</translation>
    </message>
</context>
</TS>