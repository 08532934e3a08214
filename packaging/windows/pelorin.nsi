; The Windows installer of Pelorin, built by the `installer` target (MakeInstaller.cmake), which
; defines VERSION, PUBLISHER, ICON, OUTFILE and the two generated file lists: FILES_INSTALL puts
; every file of the staged tree in place, FILES_UNINSTALL removes exactly those and their folders.
;
; It installs for the current user alone (no administrator rights: the user's Programs folder,
; HKCU) or for every user (Program Files, HKLM), chosen on a page or by /CurrentUser or
; /AllUsers; "for me only" unless it already runs with administrator rights. Exit codes beside
; NSIS's own (1 cancelled, 2 aborted): 3, Pelorin is running, nothing was changed.
Unicode true
; A 64-bit installer: the default 32-bit stub needs a 32-bit Windows layer, which a 64-bit-only
; Wine lacks (it then exits 0 and does nothing).
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "MV481 Smart Configuration"
!define PROG_ID "Pelorin.mv4"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelorin"
; Held by pelorin.exe and pelorin-cli.exe while they run (src/app, src/cli: RunningMark).
!define RUNNING_MUTEX "Global\PelorinRunning"
!define EXIT_RUNNING 3

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Pelorin"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include StrFunc.nsh
${Using:StrFunc} StrStr
${Using:StrFunc} UnStrRep

Name "${PRODUCT}"
OutFile "${OUTFILE}"

VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (C) ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\pelorin.exe"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Refuses to go on while a Pelorin program runs: its files cannot be replaced then, and an
; update would leave the old ones in place. Asks the user to close it; a silent run ends with
; EXIT_RUNNING, with nothing changed.
!macro REFUSE_WHILE_RUNNING
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
    ${If} $0 P= 0
      ${Break}
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    ${If} ${Silent}
      SetErrorLevel ${EXIT_RUNNING}
      Quit
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${PRODUCT} is running. Close its windows and every pelorin-cli, then press Retry." \
      /SD IDCANCEL IDRETRY +3
      SetErrorLevel ${EXIT_RUNNING}
      Quit
  ${Loop}
!macroend

Function .onInit
  !insertmacro MULTIUSER_INIT
  !insertmacro REFUSE_WHILE_RUNNING
FunctionEnd

; The key of the PATH of the install's users, the user's own or the system's, into $2.
!macro PATH_KEY
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCpy $2 "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
  ${Else}
    StrCpy $2 "Environment"
  ${EndIf}
!macroend

Section "Install" SecInstall
  SectionIn RO
  SetRegView 64
  !insertmacro REFUSE_WHILE_RUNNING
  ; The previous version's files go first, by its own uninstaller, so that none it shipped and
  ; this one does not stays behind; the user's own files in the folder stay.
  ; An update keeps the folder on PATH where the previous install put it.
  ReadRegDWORD $R9 SHCTX "${UNINSTALL_KEY}" "OnPath"
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    ExecWait '"$INSTDIR\uninstall.exe" /S /Update _?=$INSTDIR' $0
    ${If} $0 <> 0
      MessageBox MB_OK|MB_ICONSTOP "The installed version could not be removed (code $0)." /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
    Delete "$INSTDIR\uninstall.exe"
  ${EndIf}
  !include "${FILES_INSTALL}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\pelorin.exe" "" "$INSTDIR\pelorin.exe" 0

  ; .mv4 files open in the program, for the install's users (HKCU or HKLM).
  WriteRegStr SHCTX "Software\Classes\.mv4" "" "${PROG_ID}"
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}" "" "Serial Configuration Files"
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}\DefaultIcon" "" "$INSTDIR\pelorin.exe,0"
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}\shell\open\command" "" '"$INSTDIR\pelorin.exe" "%1"'

  ; Add/Remove Programs.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pelorin.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  ${If} $R9 == 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "OnPath" 1
  ${EndIf}
  ; Explorer picks up the new file type.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The install folder on PATH, so that pelorin-cli runs from any console. A PATH longer than the
; installer can hold is left as it is, with a word, rather than cut.
Section /o "Add the install folder to PATH (pelorin-cli from any console)" SecPath
  SetRegView 64
  !insertmacro PATH_KEY
  ClearErrors
  ${If} $MultiUser.InstallMode == "AllUsers"
    ReadRegStr $0 HKLM $2 "Path"
  ${Else}
    ReadRegStr $0 HKCU $2 "Path"
  ${EndIf}
  ${If} ${Errors}
  ${AndIf} $0 != ""
    DetailPrint "PATH is too long to change here; add $INSTDIR to it by hand."
    Goto path_done
  ${EndIf}
  ${StrStr} $3 ";$0;" ";$INSTDIR;"
  ${If} $3 == ""
    ${If} $0 == ""
      StrCpy $0 "$INSTDIR"
    ${Else}
      StrCpy $0 "$0;$INSTDIR"
    ${EndIf}
    ${If} $MultiUser.InstallMode == "AllUsers"
      WriteRegExpandStr HKLM $2 "Path" $0
    ${Else}
      WriteRegExpandStr HKCU $2 "Path" $0
    ${EndIf}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "OnPath" 1
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
  ${EndIf}
  path_done:
SectionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  !insertmacro REFUSE_WHILE_RUNNING
  ; The uninstaller removes the install it belongs to: the user's own when the user's entry
  ; names its folder.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    Call un.MultiUser.InstallMode.CurrentUser
  ${Else}
    Call un.MultiUser.InstallMode.AllUsers
  ${EndIf}
FunctionEnd

Section "Uninstall"
  SetRegView 64
  !include "${FILES_UNINSTALL}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The user's Programs folder, made for this install where no program had made it before,
  ; goes when nothing else is in it.
  ${If} $MultiUser.InstallMode == "CurrentUser"
    RMDir "$LOCALAPPDATA\Programs"
  ${EndIf}
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; The extension goes only while it is still ours; another program may have taken it since.
  ReadRegStr $0 SHCTX "Software\Classes\.mv4" ""
  StrCmp $0 "${PROG_ID}" 0 +2
    DeleteRegKey SHCTX "Software\Classes\.mv4"
  DeleteRegKey SHCTX "Software\Classes\${PROG_ID}"
  ; The install folder leaves PATH, and the user's settings go with a per-user install, unless
  ; an update runs this, which keeps both.
  ReadRegDWORD $1 SHCTX "${UNINSTALL_KEY}" "OnPath"
  ${UnStrStr} $3 $CMDLINE "/Update"
  ${If} $3 == ""
  ${AndIf} $MultiUser.InstallMode == "CurrentUser"
    DeleteRegKey HKCU "Software\Pelorin"
  ${EndIf}
  ${If} $1 == 1
  ${AndIf} $3 == ""
    !insertmacro PATH_KEY
    ${If} $MultiUser.InstallMode == "AllUsers"
      ReadRegStr $0 HKLM $2 "Path"
    ${Else}
      ReadRegStr $0 HKCU $2 "Path"
    ${EndIf}
    ${UnStrRep} $0 ";$0;" ";$INSTDIR;" ";"
    ; The blanks put around it above go again.
    StrCpy $0 $0 "" 1
    StrCpy $0 $0 -1
    ${If} $MultiUser.InstallMode == "AllUsers"
      WriteRegExpandStr HKLM $2 "Path" $0
    ${Else}
      ${If} $0 == ""
        DeleteRegValue HKCU $2 "Path"
      ${Else}
        WriteRegExpandStr HKCU $2 "Path" $0
      ${EndIf}
    ${EndIf}
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
  ${EndIf}
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
