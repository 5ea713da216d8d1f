[
  {"time": 2,  "monsterId": 3,  "count": 16, "timeInterval": 0.5,  "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_2"]},
  {"time": 4,  "monsterId": 3,  "count": 16, "timeInterval": 0.5,  "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_3"]},
  {"time": 14, "monsterId": 7,  "count": 8,  "timeInterval": 1,    "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_1"]},
  {"time": 20, "monsterId": 22, "count": 5,  "timeInterval": 0.95, "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_4"]},
  {"time": 31, "monsterId": 14, "count": 8,  "timeInterval": 0.8,  "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_2"]},
  {"time": 33, "monsterId": 7,  "count": 8,  "timeInterval": 1,    "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_3"]},
  {"time": 40, "monsterId": 6,  "count": 13, "timeInterval": 0.35, "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_a"]},
  {"time": 45, "monsterId": 23, "count": 3,  "timeInterval": 1.35, "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_1"]},
  {"time": 49, "monsterId": 6,  "count": 13, "timeInterval": 0.35, "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_b"]},
  {"time": 53, "monsterId": 33, "count": 1,  "timeInterval": 0,    "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_4"]},
  {"time": 63, "monsterId": 31, "count": 2,  "timeInterval": 3,    "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_1", "2_8_4"]},
  {"time": 65, "monsterId": 15, "count": 3,  "timeInterval": 2,    "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_2", "2_8_3"]},
  {"time": 67, "monsterId": 22, "count": 9,  "timeInterval": 0.95, "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_2", "2_8_3"]},
  {"time": 73, "monsterId": 3,  "count": 24, "timeInterval": 0.3,  "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_1", "2_8_4"]},
  {"time": 80, "monsterId": 19, "count": 7,  "timeInterval": 0.95, "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_c"]},
  {"time": 85, "monsterId": 23, "count": 4,  "timeInterval": 1.5,  "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_1", "2_8_4"]},
  {"time": 90, "monsterId": 6,  "count": 12, "timeInterval": 0.35, "monsterLevel": 8, "monsterGrade": 0, "monsterType": 1, "path": ["2_8_a", "2_8_b"]}
]
