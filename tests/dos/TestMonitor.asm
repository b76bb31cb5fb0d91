; TESTMON [keyfile] [/W] [/Mn] : the DOS tests' resident monitor. The first run stays resident; a
; later run finds the resident copy (through the INT 16h vector) and loads its key file into
; that copy's own buffer, so the keys live in resident memory.
;
; Keys: INT 16h functions 00h/10h (take) and 01h/11h (peek) answer from the key file. A byte
; is a character (AL = byte, AH = 0); 00h and a byte is an extended key (AH = the byte; AL = 0
; for functions 00h/01h, E0h for 10h/11h, as the BIOS gives an enhanced keyboard's grey keys),
; except for these two markers:
;   00h F1h  Ctrl-Break: raises INT 1Bh, then gives the empty key word the BIOS leaves;
;   00h F2h  snapshot: writes the screen as SNAPn.BIN (n = 1, 2, ...) and goes on.
; When the keys are used up every key is Ctrl-C (2E03h) and the end record says so.
;
; The screen files go to the folder that was current when TESTMON last ran.
;
; End record: when a program that carries the memory-use record "SXMU" at DS:0010 ends
; (INT 21h function 4Ch), the screen is written as END.BIN with that record.
;
; /W: the next DOS write to a file handle (5 and up) meets a write-protected disk: the
; critical-error handler (INT 24h) is called as DOS calls it, and its answer is carried out.
; /Mn: sets video mode n (one digit) through the BIOS, for the program to find.
;
; A screen file: 4000 bytes of page 0 of text video memory, the cursor's column and row, the
; cursor shape (end line, start line), the video mode, a flag byte (bit 0: keys used up), the
; count of unread key bytes (word), the 16-byte memory-use record (zeros in a snapshot), then
; the BIOS clock ticks since TESTMON last ran (word).
        org 100h
        cpu 8086
        jmp install

signature       db 'SXTESTMON'
SIGNATURE_SIZE  equ $ - signature
old16           dd 0
old21           dd 0
keyPos          dw 0
keyCount        dw 0
exhausted       db 0
enhancedCall    db 0                    ; 10h when the call is one of functions 10h-12h
failNextWrite   db 0
snapName        db 'SNAP1.BIN', 0
endName         db 'END.BIN', 0
folder          times 68 db 0           ; 'C:\' and the current folder, with a closing '\'
path            times 80 db 0
info:
infoCursor      dw 0
infoShape       dw 0
infoMode        db 0
infoFlags       db 0
infoLeft        dw 0
infoMemory      times 16 db 0
infoTicks       dw 0
INFO_SIZE       equ $ - info
startTicks      dw 0

MARK_BREAK      equ 0F1h
MARK_SNAPSHOT   equ 0F2h
BACKSLASH       equ 5Ch
RAISED_BREAK    equ 0FFh                ; a break marker whose INT 1Bh has been raised

; ---- keys ----------------------------------------------------------------------------------

; Carries out the markers at the current position; leaves it on a key or at the end.
doMarkers:
        push si
.again: mov si, [cs:keyPos]
        lea ax, [si + 1]
        cmp ax, [cs:keyCount]
        jae .done
        cmp byte [cs:keys + si], 0
        jne .done
        mov al, [cs:keys + si + 1]
        cmp al, MARK_SNAPSHOT
        jne .done
        add word [cs:keyPos], 2
        mov dx, snapName
        call writeScreen
        inc byte [cs:snapName + 4]
        jmp .again
.done:  pop si
        ret

; The next key in AX, not taken. A break marker raises INT 1Bh once and becomes key 0000h.
peekKey:
        call doMarkers
        push si
        mov si, [cs:keyPos]
        cmp si, [cs:keyCount]
        jb .have
        mov byte [cs:exhausted], 1
        mov ax, 2E03h
        jmp .done
.have:  mov al, [cs:keys + si]
        xor ah, ah
        or al, al
        jnz .done
        mov ah, [cs:keys + si + 1]
        cmp ah, RAISED_BREAK
        je .empty
        cmp ah, MARK_BREAK
        jne .extended
        mov byte [cs:keys + si + 1], RAISED_BREAK
        int 1Bh
.empty: xor ax, ax
        jmp .done
.extended:
        cmp byte [cs:enhancedCall], 0
        je .done
        mov al, 0E0h                    ; as the grey keys of an enhanced keyboard come
.done:  pop si
        ret

; Moves past the key peekKey gave.
skipKey:
        push si
        mov si, [cs:keyPos]
        cmp si, [cs:keyCount]
        jae .done
        inc si
        cmp byte [cs:keys + si - 1], 0
        jne .done
        inc si
.done:  mov [cs:keyPos], si
        pop si
        ret

int16:
        mov [cs:enhancedCall], ah
        and byte [cs:enhancedCall], 10h
        cmp ah, 00h
        je .take
        cmp ah, 10h
        je .take
        cmp ah, 01h
        je .peek
        cmp ah, 11h
        je .peek
        jmp far [cs:old16]
.take:  call peekKey
        push ax
        call skipKey
        pop ax
        iret
.peek:  call peekKey
        push bp
        mov bp, sp
        and word [bp + 6], 0FFBFh       ; ZF = 0 in the caller's flags: a key is there
        pop bp
        iret

; ---- DOS -----------------------------------------------------------------------------------

callDos:
        pushf
        call far [cs:old21]
        ret

int21:
        cmp ah, 4Ch
        je .exit
        cmp ah, 40h
        je .write
.chain: jmp far [cs:old21]
.write: cmp byte [cs:failNextWrite], 0
        je .chain
        cmp bx, 5
        jb .chain
        mov byte [cs:failNextWrite], 0
        push ax
        push di
        push si
        push bp
        mov ax, 3F02h                   ; write, data area, all answers allowed; drive C
        xor di, di                      ; write-protected
        mov si, cs
        mov bp, si
        mov si, signature
        int 24h
        pop bp
        pop si
        pop di
        cmp al, 1
        pop ax
        je .chain                       ; Retry: the write goes ahead
        jb .ignore
        mov ax, 53h                     ; Fail (or Abort): the call fails with error 83
        stc
        retf 2
.ignore:
        mov ax, cx
        clc
        retf 2
.exit:  cmp word [ds:10h], 'SX'
        jne .chain
        cmp word [ds:12h], 'MU'
        jne .chain
        push si
        push di
        push cx
        push es
        push ds
        mov si, 10h
        push cs
        pop es
        mov di, infoMemory
        mov cx, 16
        cld
        rep movsb
        pop ds
        pop es
        pop cx
        pop di
        pop si
        push dx
        mov dx, endName
        call writeScreen
        pop dx
        jmp .chain

; Writes the screen file named at CS:DX (infoMemory as it stands).
writeScreen:
        push ax
        push bx
        push cx
        push dx
        push ds
        push es
        push cs
        pop ds
        mov ax, 40h
        mov es, ax
        mov ax, [es:50h]
        mov [infoCursor], ax
        mov ax, [es:60h]
        mov [infoShape], ax
        mov al, [es:49h]
        mov [infoMode], al
        mov al, [exhausted]
        mov [infoFlags], al
        mov ax, [keyCount]
        sub ax, [keyPos]
        jae .left
        xor ax, ax
.left:  mov [infoLeft], ax
        mov ax, [es:6Ch]
        sub ax, [startTicks]
        mov [infoTicks], ax
        call makePath
        mov ah, 3Ch
        xor cx, cx
        call callDos
        jc .done
        mov bx, ax
        mov ax, 0B800h
        cmp byte [infoMode], 7
        jne .colour
        mov ax, 0B000h
.colour:
        push ds
        mov ds, ax
        xor dx, dx
        mov cx, 4000
        mov ah, 40h
        call callDos
        pop ds
        mov dx, info
        mov cx, INFO_SIZE
        mov ah, 40h
        call callDos
        mov ah, 3Eh
        call callDos
.done:  pop es
        pop ds
        pop dx
        pop cx
        pop bx
        pop ax
        ret

; DX := path, the folder followed by the name at CS:DX (DS = CS).
makePath:
        push si
        push di
        push es
        push cs
        pop es
        mov di, path
        mov si, folder
.folder:
        lodsb
        or al, al
        jz .name
        stosb
        jmp .folder
.name:  mov si, dx
.copy:  lodsb
        stosb
        or al, al
        jnz .copy
        mov dx, path
        pop es
        pop di
        pop si
        ret

KEYS_SIZE       equ 4096
keys:           times KEYS_SIZE db 0
residentEnd:

; ---- installing or configuring (not resident) ----------------------------------------------

install:
        mov ax, 3516h
        int 21h                         ; ES:BX = INT 16h handler
        mov di, signature
        mov si, signature
        mov cx, SIGNATURE_SIZE
        repe cmpsb
        je .configure
        push cs
        pop es
        mov byte [residentNew], 1
.configure:                             ; ES = the segment of the copy that keeps the keys
        mov word [es:keyPos], 0
        mov word [es:keyCount], 0
        mov byte [es:exhausted], 0
        mov byte [es:failNextWrite], 0
        mov byte [es:snapName + 4], '1'
        push ds
        mov ax, 40h
        mov ds, ax
        mov ax, [6Ch]
        pop ds
        mov [es:startTicks], ax
        mov di, infoMemory
        mov cx, 16
        xor al, al
        cld
        rep stosb
        call keepFolder
        call parseTail
        cmp byte [wantFail], 0
        je .video
        mov byte [es:failNextWrite], 1
.video: cmp byte [modeGiven], 0
        je .keys
        xor ah, ah
        mov al, [wantMode]
        int 10h
.keys:  cmp byte [fileName], 0
        je .hook
        mov dx, fileName
        mov ax, 3D00h
        int 21h
        jc fail
        mov bx, ax
        push ds
        push es
        pop ds
        mov dx, keys
        mov cx, KEYS_SIZE
        mov ah, 3Fh
        int 21h
        pop ds
        jc fail
        mov [es:keyCount], ax
        cmp ax, KEYS_SIZE
        je tooLong
        mov ah, 3Eh
        int 21h
.hook:  cmp byte [residentNew], 0
        jne .resident
        mov ax, 4C00h
        int 21h
.resident:
        mov ax, 3516h
        int 21h
        mov [old16], bx
        mov [old16 + 2], es
        mov ax, 3521h
        int 21h
        mov [old21], bx
        mov [old21 + 2], es
        mov ax, 2516h
        mov dx, int16
        int 21h
        mov ax, 2521h
        mov dx, int21
        int 21h
        mov dx, (residentEnd - $$ + 100h + 15) / 16
        mov ax, 3100h
        int 21h

; The current drive and folder into the folder field of the copy at ES.
keepFolder:
        mov ah, 19h
        int 21h
        add al, 'A'
        mov di, folder
        mov [es:di], al
        mov word [es:di + 1], ':' | BACKSLASH << 8
        push ds
        push es
        pop ds
        lea si, [di + 3]
        xor dl, dl
        mov ah, 47h
        int 21h
        pop ds
.end:   cmp byte [es:di], 0
        je .close
        inc di
        jmp .end
.close: cmp byte [es:di - 1], BACKSLASH
        je .done
        mov word [es:di], BACKSLASH         ; and the closing NUL
.done:  ret

; The key file name (first word of the command tail) into fileName; /W sets wantFail.
parseTail:
        mov si, 81h
        mov di, fileName
.skip:  lodsb
        cmp al, ' '
        je .skip
        cmp al, 0Dh
        je .end
        cmp al, '/'
        jne .name
        lodsb
        or al, 20h
        cmp al, 'm'
        je .mode
        cmp al, 'w'
        jne .skip
        mov byte [wantFail], 1
        jmp .skip
.mode:  lodsb
        sub al, '0'
        mov [wantMode], al
        mov byte [modeGiven], 1
        jmp .skip
.name:  mov [di], al
        inc di
        lodsb
        cmp al, ' '
        ja .name
        dec si
        jmp .skip
.end:   mov byte [di], 0
        ret

tooLong:
        mov dx, tooLongMessage
        jmp report
fail:   mov dx, failMessage
report: mov ah, 09h
        int 21h
        mov ax, 4C01h
        int 21h

residentNew     db 0
wantFail        db 0
modeGiven       db 0
wantMode        db 0
failMessage     db 'TESTMON: cannot read the key file', 13, 10, '$'
tooLongMessage  db 'TESTMON: the key file is too long', 13, 10, '$'
fileName        times 80 db 0
