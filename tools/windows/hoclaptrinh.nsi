# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer, made by make-installer.sh with makensis. It
# installs the game for every user of the computer under
# Program Files\HocLapTrinh, with shortcuts in the Start menu to the game
# and to the teachers' class-folder tool and an entry in "Apps and
# features", with or without its dialogs:
#   hoclaptrinh-VERSION-windows-x64-setup.exe /S      (silent)
#   "C:\Program Files\HocLapTrinh\uninstall.exe" /S    (silent removal)
# make-installer.sh defines VERSION, STAGE (the folder packed in the zip),
# ICON, OUTFILE and includes files.nsh, which installs and removes the
# pictures, the hero profile and the licences one by one.
Unicode true
# A 64-bit installer, like the programs it installs: a 32-bit Windows does
# not start it at all and says so itself. The 32-bit stub would run there
# and could refuse in Vietnamese, but Debian's 64-bit Wine, where the tests
# install it, runs no 32-bit program without the i386 Wine packages, and the
# machines the tests run on start no 32-bit Linux program at all.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!define PRODUCT "Học lập trình"
!define TOOL "Học lập trình — Thư mục lớp"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\HocLapTrinh"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\HocLapTrinh"
BrandingText "${PRODUCT} ${VERSION}"

!include MUI2.nsh
!include LogicLib.nsh
!include WinVer.nsh
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartGame
# Unticked: the guide's next step opens the game from the Start menu, and a
# ticked box would open a second copy beside it.
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Vietnamese"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_VIETNAMESE} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_VIETNAMESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_VIETNAMESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_VIETNAMESE} "CompanyName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_VIETNAMESE} "FileDescription" "Cài đặt ${PRODUCT}"
VIAddVersionKey /LANG=${LANG_VIETNAMESE} "LegalCopyright" "GNU GPL 3 hoặc mới hơn"

Function .onInit
    # The programs use functions of Windows 10 version 1703 (build 15063):
    # on an older Windows they would not even start.
    ${IfNot} ${AtLeastBuild} 15063
        MessageBox MB_ICONSTOP "Học lập trình cần Windows 10 bản 64 bit, phiên bản 1703 trở lên (hoặc Windows 11). Máy này chạy một Windows cũ hơn, nên trò chơi không chạy được trên máy này và không được cài." /SD IDOK
        SetErrorLevel 3
        Quit
    ${EndIf}
    SetShellVarContext all
    SetRegView 64
    # A copy already installed, of this version or another, is where this
    # one goes: there is only ever one.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 "" +2
    StrCpy $INSTDIR $0
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

# The game reads img and data from its working folder: the shortcut and the
# finish page start it in the installed folder.
Function StartGame
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\hoclaptrinh.exe"'
FunctionEnd

Section
    # The copy installed before goes first, so that none of its files stays.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 "" fresh
    IfFileExists "$0\uninstall.exe" 0 fresh
    ExecWait '"$0\uninstall.exe" /S _?=$0'
    Delete "$0\uninstall.exe"
    RMDir "$0"
fresh:
    SetOutPath "$INSTDIR"
    File "${STAGE}\hoclaptrinh.exe"
    File "${STAGE}\hoclaptrinh-assetcheck.exe"
    File "${STAGE}\hoclaptrinh-lop.exe"
    File "${STAGE}\hoclaptrinh-lop.com"
    File "${STAGE}\LICENSE.txt"
    File "${STAGE}\HUONG-DAN.txt"
    !insertmacro InstallAssets
    WriteUninstaller "$INSTDIR\uninstall.exe"

    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\hoclaptrinh.exe" "" "$INSTDIR\hoclaptrinh.exe" 0
    CreateShortcut "$SMPROGRAMS\${TOOL}.lnk" "$INSTDIR\hoclaptrinh-lop.exe" "" "$INSTDIR\hoclaptrinh-lop.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\hoclaptrinh.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

# Removes what the installer put there, and the settings that the teachers'
# programs keep for the user who uninstalls (language, recent class
# folders); a file a teacher added to the folder keeps it, and the folder
# with it, and the class folders stay.
Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$SMPROGRAMS\${TOOL}.lnk"
    Delete "$INSTDIR\hoclaptrinh.exe"
    Delete "$INSTDIR\hoclaptrinh-assetcheck.exe"
    Delete "$INSTDIR\hoclaptrinh-lop.exe"
    Delete "$INSTDIR\hoclaptrinh-lop.com"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\HUONG-DAN.txt"
    !insertmacro RemoveAssets
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\HocLapTrinh"
SectionEnd
