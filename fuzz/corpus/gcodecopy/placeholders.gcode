;FLAVOR:Marlin
;TIME:{print_time}
;Filament used: {filament_amount}m
G28 ;home {date}
M104 S{print_temperature}
;LAYER:0
G1 X1 Y1 E1
