[
  {"time": 2,  "monsterId": 3,  "count": 16, "timeInterval": 0.5,  "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_3"]},
  {"time": 8,  "monsterId": 7,  "count": 8,  "timeInterval": 1,    "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_4"]},
  {"time": 14, "monsterId": 19, "count": 5,  "timeInterval": 1.1,  "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_a"]},
  {"time": 20, "monsterId": 23, "count": 3,  "timeInterval": 1.65, "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_1"]},
  {"time": 25, "monsterId": 32, "count": 1,  "timeInterval": 0,    "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_3"]},
  {"time": 28, "monsterId": 14, "count": 5,  "timeInterval": 0.95, "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_6"]},
  {"time": 40, "monsterId": 25, "count": 1,  "timeInterval": 0,    "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_5"]},
  {"time": 46, "monsterId": 3,  "count": 10, "timeInterval": 0.6,  "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_2"]},
  {"time": 54, "monsterId": 31, "count": 1,  "timeInterval": 0,    "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_2"]},
  {"time": 57, "monsterId": 6,  "count": 9,  "timeInterval": 0.6,  "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_c"]},
  {"time": 63, "monsterId": 22, "count": 3,  "timeInterval": 2,    "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_3"]},
  {"time": 70, "monsterId": 32, "count": 1,  "timeInterval": 0,    "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_3"]},
  {"time": 73, "monsterId": 3,  "count": 10, "timeInterval": 0.6,  "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_1"]},
  {"time": 80, "monsterId": 23, "count": 2,  "timeInterval": 3,    "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_2"]},
  {"time": 85, "monsterId": 31, "count": 1,  "timeInterval": 0,    "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_3"]},
  {"time": 88, "monsterId": 6,  "count": 9,  "timeInterval": 0.6,  "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_b"]},
  {"time": 94, "monsterId": 14, "count": 4,  "timeInterval": 1.4,  "monsterLevel": 12, "monsterGrade": 0, "monsterType": 1, "path": ["2_12_3"]}
]
