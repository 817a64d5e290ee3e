; The Orvane installer, built by scripts/build_windows.sh with Debian's makensis:
;   makensis -DVERSION=5.3 -DSTAGE=<folder with the program> -DFILES=<files.nsh>
;            -DUNFILES=<unfiles.nsh> -DICON=<orvane.ico> -DOUTFILE=<setup.exe> orvane.nsi
; The installer asks for a per-user or an all-users install (silently: /S with /CurrentUser or
; /AllUsers), copies the program, puts a Start-menu entry with the program's icon and an entry
; under Apps & features, registers the lesson files (*.orvane) to open in the program, and writes an uninstaller that removes every file it installed and
; nothing else. An install over an earlier one first runs the earlier uninstaller, so no stale file
; of an older version stays behind.

; A 64-bit installer for a 64-bit program (Wine without its 32-bit part runs only these).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define APP "Orvane"
!define PUBLISHER "Orvane developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane"
!define SETTINGS_KEY "Software\Orvane"
; Lesson files (*.orvane) open in the program on a double-click.
!define LESSON_EXTENSION_KEY "Software\Classes\.orvane"
!define LESSON_TYPE "Orvane.Session"
!define LESSON_TYPE_KEY "Software\Classes\${LESSON_TYPE}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallDir"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!include MultiUser.nsh
!include MUI2.nsh

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIFileVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "${APP}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\orvane.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${APP}"

!define NOT_WRITABLE "Setup cannot write to $INSTDIR.$\r$\n$\r$\nChoose a folder you may write to \
  (an install for you alone needs no administrator), or ask an administrator to install for all \
  users."

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; A running program holds its file open: Windows lets no one write it. Asks the user to close the
; program and try again; silently, or on Cancel, gives up with nothing changed (exit code 3).
; (Labels are local to the section the macro goes into.)
!macro WaitUntilClosed
  check_running:
    IfFileExists "$INSTDIR\orvane.exe" 0 not_running
    ClearErrors
    FileOpen $0 "$INSTDIR\orvane.exe" a
    IfErrors 0 closed
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${APP} is running from $INSTDIR.$\r$\n$\r$\nClose it (File > Exit), then click Retry." \
      /SD IDCANCEL IDRETRY check_running
    SetErrorLevel 3
    Quit
  closed:
    FileClose $0
  not_running:
!macroend

; Sets $0 to 1 when the user may write to $INSTDIR. A folder made for the test goes again.
Function CheckWritable
  StrCpy $0 0
  StrCpy $2 0
  IfFileExists "$INSTDIR\*.*" +3
    StrCpy $2 1
    CreateDirectory "$INSTDIR"
  ClearErrors
  FileOpen $1 "$INSTDIR\orvane-setup.probe" w
  IfErrors +4
    FileClose $1
    Delete "$INSTDIR\orvane-setup.probe"
    StrCpy $0 1
  StrCmp $2 1 0 +2
    RMDir "$INSTDIR"
FunctionEnd

; A folder the user may not write to keeps the folder page open.
Function DirectoryLeave
  Call CheckWritable
  StrCmp $0 1 +3
    MessageBox MB_OK|MB_ICONSTOP "${NOT_WRITABLE}"
    Abort
FunctionEnd

Function .onInit
  SetRegView 64
  ; A folder given with /D= wins over the one the install mode suggests.
  StrCpy $1 $INSTDIR
  !insertmacro MULTIUSER_INIT
  StrCmp $1 "" +2
    StrCpy $INSTDIR $1
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Orvane" SecProgram
  SectionIn RO
  !insertmacro WaitUntilClosed

  ; A folder the user may not write to is refused before anything changes (exit code 4).
  Call CheckWritable
  StrCmp $0 1 writable
    MessageBox MB_OK|MB_ICONSTOP "${NOT_WRITABLE}" /SD IDOK
    SetErrorLevel 4
    Quit
  writable:

  ; An earlier install in this folder goes first, through its own uninstaller, run in place.
  IfFileExists "$INSTDIR\uninstall.exe" 0 fresh
    DetailPrint "Removing the earlier install in $INSTDIR"
    ExecWait '"$INSTDIR\uninstall.exe" /S /$MultiUser.InstallMode _?=$INSTDIR' $0
    Delete "$INSTDIR\uninstall.exe"
  fresh:

  SetOverwrite on
  ClearErrors
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; A disk that fills up on the way (exit code 5): what was copied can be removed again.
  IfErrors 0 copied
    MessageBox MB_OK|MB_ICONSTOP \
      "Setup could not write every file to $INSTDIR (is the disk full?)." /SD IDOK
    SetErrorLevel 5
    Quit
  copied:

  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\orvane.exe" "" "$INSTDIR\orvane.exe" 0 \
    SW_SHOWNORMAL "" "Sampling distributions and confidence intervals by simulation"

  WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallDir" "$INSTDIR"
  WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvane.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
    '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\uninstall.exe" /S /$MultiUser.InstallMode'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}

  WriteRegStr SHCTX "${LESSON_EXTENSION_KEY}" "" "${LESSON_TYPE}"
  WriteRegStr SHCTX "${LESSON_EXTENSION_KEY}" "Content Type" "application/x-orvane-session"
  WriteRegStr SHCTX "${LESSON_TYPE_KEY}" "" "Orvane lesson"
  WriteRegStr SHCTX "${LESSON_TYPE_KEY}\DefaultIcon" "" "$INSTDIR\orvane.exe,0"
  WriteRegStr SHCTX "${LESSON_TYPE_KEY}\shell\open\command" "" '"$INSTDIR\orvane.exe" "%1"'
  ; Explorer shows the new type's icon and opens the files at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  !insertmacro WaitUntilClosed
  ; Only what the installer put there: files the user left in the folder stay, and so does the
  ; folder then.
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${APP}.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "${SETTINGS_KEY}"
  ; The extension's key only while it still names our type: another program may have taken it.
  ReadRegStr $0 SHCTX "${LESSON_EXTENSION_KEY}" ""
  StrCmp $0 "${LESSON_TYPE}" 0 +2
    DeleteRegKey SHCTX "${LESSON_EXTENSION_KEY}"
  DeleteRegKey SHCTX "${LESSON_TYPE_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
