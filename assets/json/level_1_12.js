[
  {"time": 2,  "monsterId": 1,  "count": 13, "timeInterval": 0.6,  "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["1_12_4"]},
  {"time": 7,  "monsterId": 5,  "count": 5,  "timeInterval": 0.95, "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["1_12_2"]},
  {"time": 13, "monsterId": 2,  "count": 13, "timeInterval": 0.4,  "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["1_12_a"]},
  {"time": 18, "monsterId": 18, "count": 3,  "timeInterval": 2,    "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["1_12_1"]},
  {"time": 23, "monsterId": 29, "count": 1,  "timeInterval": 0,    "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["1_12_4"]},
  {"time": 26, "monsterId": 4,  "count": 5,  "timeInterval": 0.95, "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["1_12_3"]},
  {"time": 38, "monsterId": 24, "count": 1,  "timeInterval": 0,    "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["1_12_1"]},
  {"time": 44, "monsterId": 8,  "count": 17, "timeInterval": 0.45, "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["1_12_5"]},
  {"time": 52, "monsterId": 28, "count": 1,  "timeInterval": 0,    "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["1_12_4"]},
  {"time": 55, "monsterId": 12, "count": 7,  "timeInterval": 0.85, "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["1_12_c"]},
  {"time": 62, "monsterId": 1,  "count": 15, "timeInterval": 0.6,  "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["1_12_2"]},
  {"time": 70, "monsterId": 18, "count": 1,  "timeInterval": 0,    "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["1_12_4"]},
  {"time": 73, "monsterId": 2,  "count": 17, "timeInterval": 0.4,  "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["1_12_b"]},
  {"time": 78, "monsterId": 28, "count": 1,  "timeInterval": 0,    "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["1_12_2"]},
  {"time": 82, "monsterId": 5,  "count": 7,  "timeInterval": 0.85, "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["1_12_4"]},
  {"time": 88, "monsterId": 8,  "count": 17, "timeInterval": 0.45, "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["1_12_3"]}
]
