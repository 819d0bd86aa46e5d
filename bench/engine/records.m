records ; M's string functions on records, timed as bench/LibraryBench.cpp times
 ; the library's record rows: 16 calls a loop, each result assigned, with
 ; the empty loop subtracted. "hit" runs each on one value, which keeps what the
 ; engine learns of it; "miss" on a value changed before each call (one
 ; character set anew), or on two tables in turn, with what that costs
 ; subtracted too. Prints each operation's ns a call, missed and hit.
 ; Usage: mumps -run records [loops]
 new x,w,y,z,zw,f,t,k,n,i,j,r,v,base,fresh
 set x="ABC^DEF^GHI^JKL^MNO^PQR^STU^VWX^YZ",w=x_"!",y=x
 set z=x for i=1:1:9 set z=z_"^"_x
 set zw=z_"!"
 set f(0)="ABCDEFGHIJKLMNOPQRSTUVWXYZ",t(0)="abcdefghijklmnopqrstuvwxyz"
 set f(1)="ZYXWVUTSRQPONMLKJIHGFEDCBA",t(1)="zyxwvutsrqponmlkjihgfedcba",k=0
 set n=$zcmdline set:n<1 n=300000
 write "# ",$zversion,", ",n," loops of 16",!
 set base=$$time("",n)
 set v=x,fresh("fresh34")=$$time("set $extract(v,1)=$char(65+(k#2)),k=k+1",n)-base
 set v=z,fresh("fresh349")=$$time("set $extract(v,1)=$char(65+(k#2)),k=k+1",n)-base
 set fresh("table")=$$time("set k=k+1",n)-base
 write "$LENGTH(x) ",$fnumber($$ns($$time("set r=$length(x)",n)-base,n),"",2)," ",$fnumber($$ns($$time("set r=$length(x)",n)-base,n),"",2),!
 set v=x
 write "$LENGTH(x,""^"") ",$fnumber($$ns($$time("set $extract(v,1)=$char(65+(k#2)),k=k+1,r=$length(v,""^"")",n)-base-fresh("fresh34"),n),"",2)," ",$fnumber($$ns($$time("set r=$length(x,""^"")",n)-base,n),"",2),!
 write "$PIECE(x,""^"",4) ",$fnumber($$ns($$time("set $extract(v,1)=$char(65+(k#2)),k=k+1,r=$piece(v,""^"",4)",n)-base-fresh("fresh34"),n),"",2)," ",$fnumber($$ns($$time("set r=$piece(x,""^"",4)",n)-base,n),"",2),!
 write "$PIECE(x,""^"",2,8) ",$fnumber($$ns($$time("set $extract(v,1)=$char(65+(k#2)),k=k+1,r=$piece(v,""^"",2,8)",n)-base-fresh("fresh34"),n),"",2)," ",$fnumber($$ns($$time("set r=$piece(x,""^"",2,8)",n)-base,n),"",2),!
 write "$PIECE(x,""^"",1..9) ",$fnumber($$ns($$time("set $extract(v,1)=$char(65+(k#2)),k=k+1,r=$piece(v,""^"",1),r=$piece(v,""^"",2),r=$piece(v,""^"",3),r=$piece(v,""^"",4),r=$piece(v,""^"",5),r=$piece(v,""^"",6),r=$piece(v,""^"",7),r=$piece(v,""^"",8),r=$piece(v,""^"",9)",n)-base-fresh("fresh34"),n),"",2)," ",$fnumber($$ns($$time("set r=$piece(x,""^"",1),r=$piece(x,""^"",2),r=$piece(x,""^"",3),r=$piece(x,""^"",4),r=$piece(x,""^"",5),r=$piece(x,""^"",6),r=$piece(x,""^"",7),r=$piece(x,""^"",8),r=$piece(x,""^"",9)",n)-base,n),"",2),!
 write "$FIND(x,""STU"") ",$fnumber($$ns($$time("set r=$find(x,""STU"")",n)-base,n),"",2)," ",$fnumber($$ns($$time("set r=$find(x,""STU"")",n)-base,n),"",2),!
 write "$EXTRACT(x,5,20) ",$fnumber($$ns($$time("set r=$extract(x,5,20)",n)-base,n),"",2)," ",$fnumber($$ns($$time("set r=$extract(x,5,20)",n)-base,n),"",2),!
 write "$JUSTIFY(x,40) ",$fnumber($$ns($$time("set r=$justify(x,40)",n)-base,n),"",2)," ",$fnumber($$ns($$time("set r=$justify(x,40)",n)-base,n),"",2),!
 write "$PIECE(x,""^"",4)=""XYZ"" ",$fnumber($$ns($$time("set $piece(y,""^"",4)=""XYZ""",n)-base,n),"",2)," ",$fnumber($$ns($$time("set $piece(y,""^"",4)=""XYZ""",n)-base,n),"",2),!
 write "$TRANSLATE(x,A-Z) ",$fnumber($$ns($$time("set r=$translate(x,f(k#2),t(k#2)),k=k+1",n)-base-fresh("table"),n),"",2)," ",$fnumber($$ns($$time("set r=$translate(x,""ABCDEFGHIJKLMNOPQRSTUVWXYZ"",""abcdefghijklmnopqrstuvwxyz"")",n)-base,n),"",2),!
 write "$TRANSLATE(x,Z-A) ",$fnumber($$ns($$time("set r=$translate(x,f(k#2),t(k#2)),k=k+1",n)-base-fresh("table"),n),"",2)," ",$fnumber($$ns($$time("set r=$translate(x,""ZYXWVUTSRQPONMLKJIHGFEDCBA"",""zyxwvutsrqponmlkjihgfedcba"")",n)-base,n),"",2),!
 set v=z
 write "$PIECE(z,""^"",80) ",$fnumber($$ns($$time("set $extract(v,1)=$char(65+(k#2)),k=k+1,r=$piece(v,""^"",80)",n)-base-fresh("fresh349"),n),"",2)," ",$fnumber($$ns($$time("set r=$piece(z,""^"",80)",n)-base,n),"",2),!
 quit
 ;
time(stmt,n) ; microseconds for n loops of stmt written 16 times on a line, the best of 3
 new line,start,i,best,took
 set line="for i=1:1:"_n for i=1:1:16 set line=line_" "_stmt
 set best=""
 for i=1:1:3 set start=$$now xecute line set took=$$now-start if best=""!(took<best) set best=took
 quit best
 ;
ns(us,n) ; nanoseconds a call
 quit us*1000/(n*16)
 ;
now() ; microseconds, from $ZHOROLOG
 new h set h=$zhorolog
 quit ($piece(h,",",1)*86400+$piece(h,",",2))*1000000+$piece(h,",",3)
