calls ; Runs the calls of a file through the M engine's own functions, one
 ; a line: "function|hex text|hex text|number|number", and writes each
 ; result, a text in hex or a number. Texts are made of their bytes with
 ; $ZCHAR and read back with $ZASCII, so the same routine runs in M and in
 ; UTF-8 mode, where the functions count characters.
 ; Usage: mumps -run calls INPUT
 new in,line,f,s,d,a,b,r
 set in=$zcmdline
 open in:(readonly) use in
 for  read line quit:$zeof  do
 . set f=$piece(line,"|",1),s=$$bytes($piece(line,"|",2)),d=$$bytes($piece(line,"|",3))
 . set a=$piece(line,"|",4),b=$piece(line,"|",5)
 . if f="piece" set r=$$hex($piece(s,d,a,b))
 . if f="piece_count" set r=$length(s,d)
 . if f="extract" set r=$$hex($extract(s,a,b))
 . if f="find" set r=$find(s,d)
 . if f="length" set r=$length(s)
 . if f="justify" set r=$$hex($justify(s,a))
 . if f="set_piece" set $piece(s,"^",a,b)=d,r=$$hex(s)
 . use $principal write r,! use in
 close in
 quit
bytes(h) ; the bytes written in hex
 new r,i
 set r=""
 for i=1:2:$length(h) set r=r_$zchar($$value($extract(h,i,i+1)))
 quit r
value(x) ; a byte in two hex digits
 quit ($find("0123456789abcdef",$extract(x,1))-2)*16+$find("0123456789abcdef",$extract(x,2))-2
hex(s) ; the bytes of s in hex
 new r,i,c
 set r=""
 for i=1:1:$zlength(s) set c=$zascii(s,i),r=r_$extract("0123456789abcdef",c\16+1)_$extract("0123456789abcdef",c#16+1)
 quit "x"_r
