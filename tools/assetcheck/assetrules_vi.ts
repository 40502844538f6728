<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AssetChecker</name>
    <message>
        <source>ok</source>
        <translation>đạt</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>cảnh báo</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>thiếu</translation>
    </message>
    <message>
        <source>error</source>
        <translation>lỗi</translation>
    </message>
    <message>
        <source>Hint: this looks like the %1 folder itself. Run %2 on the folder that holds img and data: %3</source>
        <translation>Gợi ý: có vẻ đây chính là thư mục %1. Hãy chạy %2 trên thư mục chứa cả img và data: %3</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>hero "%1", %2, level %3</source>
        <translation>nhân vật "%1", %2, cấp độ %3</translation>
    </message>
    <message>
        <source>boy</source>
        <translation>nam</translation>
    </message>
    <message>
        <source>girl</source>
        <translation>nữ</translation>
    </message>
    <message>
        <source>no hero name on the first line: the hero choice shows no hero</source>
        <translation>dòng đầu tiên không có tên nhân vật: màn hình chọn nhân vật sẽ không hiện nhân vật nào</translation>
    </message>
    <message>
        <source>line %1 is not UTF-8 text, so the game shows its letters with diacritics garbled (in Notepad, choose Save As and the Encoding UTF-8)</source>
        <translation>dòng %1 không phải văn bản UTF-8, nên trò chơi hiện sai các chữ có dấu (trong Notepad, chọn Lưu Như (Save As) rồi chọn Mã hóa (Encoding) UTF-8)</translation>
    </message>
    <message>
        <source>the level in the file is %1, above 65535: the game keeps only the remainder after dividing by 65536 and shows level %2</source>
        <translation>cấp độ ghi trong tệp là %1, lớn hơn 65535: trò chơi chỉ giữ lại số dư khi chia cho 65536 và sẽ hiện cấp độ %2</translation>
    </message>
    <message>
        <source>not found: there is no folder %1</source>
        <translation>không tìm thấy: không có thư mục %1</translation>
    </message>
    <message>
        <source>not found; there is %1, but names must be written exactly, in lower case</source>
        <translation>không tìm thấy; trong thư mục có %1, nhưng tên phải viết đúng từng chữ, bằng chữ thường</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>không tìm thấy</translation>
    </message>
    <message>
        <source>you have no permission to open the folder %1</source>
        <translation>bạn không có quyền mở thư mục %1</translation>
    </message>
    <message>
        <source>there is a folder of this name, not a file</source>
        <translation>ở đây là một thư mục trùng tên chứ không phải một tệp</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>đây không phải là một tệp thông thường</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>bạn không có quyền đọc tệp này</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>tệp rỗng, không có nội dung</translation>
    </message>
    <message>
        <source>the file holds a %1 picture; the game reads it as %2</source>
        <translation>tệp chứa ảnh dạng %1, nhưng trò chơi đọc nó như ảnh %2</translation>
    </message>
    <message>
        <source>the file is not a picture; it holds: %1</source>
        <translation>tệp không phải là ảnh; nội dung của nó là: %1</translation>
    </message>
    <message>
        <source>the name shows as "%1" (a single &amp; is not shown but underlines the next letter, &amp;&amp; shows one &amp;)</source>
        <translation>tên sẽ hiện thành "%1" (một dấu &amp; đứng riêng không được hiện ra mà gạch chân chữ ngay sau nó, còn &amp;&amp; hiện thành một dấu &amp;)</translation>
    </message>
    <message>
        <source>the gender line is "%1", not exactly "trai", so the hero is a girl (for a boy, write trai in lower case with no spaces)</source>
        <translation>dòng giới tính là "%1", không phải đúng chữ "trai", nên nhân vật sẽ là nữ (muốn nhân vật là nam, hãy viết trai bằng chữ thường, không có dấu cách)</translation>
    </message>
    <message>
        <source>the game shows this picture at %1</source>
        <translation>trò chơi hiện ảnh này ở kích thước %1</translation>
    </message>
    <message>
        <source>the third line, the level, must be a number from 0 to 65535</source>
        <translation>dòng thứ ba là cấp độ, phải là một số từ 0 đến 65535</translation>
    </message>
</context>
<context>
    <name>AssetReport</name>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>Checking the game's files in %1</source>
        <translation>Kiểm tra các tệp của trò chơi trong thư mục %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <source>%1 files: %2 ok, %3 with warnings, %4 missing, %5 with errors</source>
        <translation>%1 tệp: %2 đạt, %3 có cảnh báo, %4 bị thiếu, %5 bị lỗi</translation>
    </message>
    <message>
        <source>The game cannot use this folder: the files marked missing or error must be fixed.</source>
        <translation>Trò chơi không dùng được thư mục này: cần sửa các tệp được đánh dấu thiếu hoặc lỗi.</translation>
    </message>
    <message>
        <source>The game can use this folder, but read the warnings: it may not look or behave as you expect.</source>
        <translation>Trò chơi dùng được thư mục này, nhưng hãy đọc các cảnh báo: trò chơi có thể hiển thị hoặc hoạt động khác với điều bạn mong đợi.</translation>
    </message>
    <message>
        <source>The game can use this folder.</source>
        <translation>Trò chơi dùng được thư mục này.</translation>
    </message>
    <message>
        <source>%1: unknown option %2</source>
        <translation>%1: tùy chọn không hợp lệ: %2</translation>
    </message>
    <message>
        <source>%1: give one folder at most</source>
        <translation>%1: mỗi lần chỉ kiểm tra được một thư mục</translation>
    </message>
    <message>
        <source>%1: no folder %2</source>
        <translation>%1: không có thư mục %2</translation>
    </message>
    <message>
        <source>Press Enter to close this window.</source>
        <translation>Nhấn phím Enter để đóng cửa sổ này.</translation>
    </message>
    <message>
        <source>Usage: %1 [--lang en|vi] [FOLDER]

Checks that FOLDER (by default the current folder) holds every file that
the game Học lập trình reads, in a form the game can use: the pictures in
img and the hero profile data\nv.kimobaravu. The files are read the way the
game reads them, and one line is printed for each.

  --lang en|vi  write in English or in Vietnamese; without it, in the
                language chosen in the class-folder tool, else Vietnamese
  -h, --help    show this help and exit
  --version     show the version and exit

Exit status: 0 when the game can use every file (warnings included), 1 when
a file is missing or has an error, 2 when the command line or the folder is
wrong.
</source>
        <translation>Cách dùng: %1 [--lang en|vi] [THƯ-MỤC]

Kiểm tra xem THƯ-MỤC (mặc định là thư mục hiện tại) có đủ mọi tệp mà trò
chơi Học lập trình cần đọc hay không, và trò chơi có dùng được các tệp đó
không: các ảnh trong img và tệp nhân vật data\nv.kimobaravu. Các tệp được
đọc đúng như cách trò chơi đọc, mỗi tệp một dòng kết quả.

  --lang en|vi  viết bằng tiếng Anh hoặc tiếng Việt; nếu không có thì dùng
                ngôn ngữ đã chọn trong công cụ thư mục lớp, mặc định tiếng
                Việt
  -h, --help    hiện hướng dẫn này rồi thoát
  --version     cho biết phiên bản rồi thoát

Mã thoát: 0 khi trò chơi dùng được mọi tệp (kể cả khi có cảnh báo), 1 khi
có tệp bị thiếu hoặc bị lỗi, 2 khi dòng lệnh hoặc thư mục không đúng.
</translation>
    </message>
    <message>
        <source>%1: --lang takes en or vi, not %2</source>
        <translation>%1: --lang cần en hoặc vi, chứ không phải %2</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>Title screen</source>
        <translation>Màn hình mở đầu</translation>
    </message>
    <message>
        <source>Hero choice screen</source>
        <translation>Chọn nhân vật</translation>
    </message>
    <message>
        <source>Boy hero</source>
        <translation>Nhân vật nam</translation>
    </message>
    <message>
        <source>Girl hero</source>
        <translation>Nhân vật nữ</translation>
    </message>
    <message>
        <source>Menu screen</source>
        <translation>Màn hình chọn bài</translation>
    </message>
    <message>
        <source>Lesson window (Bài 1)</source>
        <translation>Cửa sổ bài học (Bài 1)</translation>
    </message>
    <message>
        <source>Chơi game button</source>
        <translation>Nút Chơi game</translation>
    </message>
    <message>
        <source>Chơi game button, under the mouse</source>
        <translation>Nút Chơi game, khi đưa chuột lên</translation>
    </message>
    <message>
        <source>bảng xếp hạng button</source>
        <translation>Nút bảng xếp hạng</translation>
    </message>
    <message>
        <source>bảng xếp hạng button, under the mouse</source>
        <translation>Nút bảng xếp hạng, khi đưa chuột lên</translation>
    </message>
    <message>
        <source>Phone screen, where pupils type their name</source>
        <translation>Màn hình điện thoại, nơi học sinh gõ tên</translation>
    </message>
    <message>
        <source>Hero: name, boy or girl, level</source>
        <translation>Nhân vật: tên, nam hay nữ, cấp độ</translation>
    </message>
</context>
</TS>